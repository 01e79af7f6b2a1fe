# The ticks of the golden replay whose state and frame are kept; read by
# tools/regenerate_golden.sh and by the golden replay test.
DUMP_TICKS=500,1000,2000,3000,4000,5000,5737,6008,6035,6155,6215,6221
FRAME_TICKS=25,1500,3000,4500,6000,6100,6219
