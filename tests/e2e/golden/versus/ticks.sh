# The seeded match of the versus golden test: its mode and seed, and the ticks
# whose state and frame are kept; read by tools/regenerate_golden.sh and by
# the versus golden test.
MODE=computer-vs-computer:normal:hard
SEED=3
DUMP_TICKS=1,190,1000,3000,5000,5301,5302
FRAME_TICKS=1,100,1500,3000,5302
