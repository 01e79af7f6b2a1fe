# One static library per room of the game, linking only the rooms below it.
# A room's headers are reachable only through its own include folder
# (rooms/ROOM/ROOM in the build, a link to the source folder), which a
# target sees only when it links that room: an include that points up does
# not build. A room's Qt and SDL parts (qt_*.cpp, sdl_*.cpp) are a second
# library, reppora_ROOM_qt, so that the plain part stays free of Qt.
set(ROOMS_DIR ${CMAKE_BINARY_DIR}/rooms)

# reppora_room(ROOM BELOW rooms... [QT_BELOW targets...])
function(reppora_room room)
  cmake_parse_arguments(PARSE_ARGV 1 R "" "" "BELOW;QT_BELOW")
  file(MAKE_DIRECTORY ${ROOMS_DIR}/${room})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${room} ${ROOMS_DIR}/${room}/${room} SYMBOLIC)
  file(GLOB plain CONFIGURE_DEPENDS ${room}/*.cpp)
  list(FILTER plain EXCLUDE REGEX "/(qt_[^/]*|sdl_[^/]*|main)\\.cpp$")
  file(GLOB qt CONFIGURE_DEPENDS ${room}/qt_*.cpp ${room}/sdl_*.cpp)

  # A room whose every file is Qt's or SDL's has a plain part of headers only.
  set(scope PUBLIC)
  if(plain)
    add_library(reppora_${room} STATIC ${plain})
  else()
    add_library(reppora_${room} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(reppora_${room} ${scope} ${ROOMS_DIR}/${room})
  foreach(below ${R_BELOW})
    target_link_libraries(reppora_${room} ${scope} reppora_${below})
  endforeach()
  if(qt)
    add_library(reppora_${room}_qt STATIC ${qt})
    set_target_properties(reppora_${room}_qt PROPERTIES AUTOMOC ON)
    target_link_libraries(reppora_${room}_qt PUBLIC reppora_${room} ${R_QT_BELOW} Qt6::Widgets)
  endif()
endfunction()

find_package(PkgConfig REQUIRED)
# Asked before Qt starts whether the X display can be opened.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL, SDL_mixer and the synthesiser that the music engine drives are loaded
# by the sound's threads when they are first needed (sound/sdl_libraries),
# not with the program: the sound uses only their headers.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
# SDL's headers alone, for the gamepad, which looks SDL's functions up in its
# library when it first starts (platform/sdl_gamepad_library).
add_library(reppora_sdl_headers INTERFACE)
target_include_directories(reppora_sdl_headers INTERFACE ${SDL2_INCLUDE_DIRS})
target_compile_options(reppora_sdl_headers INTERFACE ${SDL2_CFLAGS_OTHER})
target_link_libraries(reppora_sdl_headers INTERFACE ${CMAKE_DL_LIBS})
add_library(reppora_sound_libraries INTERFACE)
target_include_directories(reppora_sound_libraries INTERFACE ${SDL2_INCLUDE_DIRS} ${SDL2_MIXER_INCLUDE_DIRS}
                                                             ${FLUIDSYNTH_INCLUDE_DIRS})
target_link_libraries(reppora_sound_libraries INTERFACE ${CMAKE_DL_LIBS})

# Bottom to top; tools/check_includes.sh holds the same arrows.
reppora_room(core)
reppora_room(platform BELOW core QT_BELOW Qt6::Svg PkgConfig::XCB reppora_sdl_headers)
reppora_room(field BELOW core)
reppora_room(records BELOW platform core QT_BELOW reppora_platform_qt)
reppora_room(sound BELOW core QT_BELOW reppora_sound_libraries)
reppora_room(draw BELOW records field core)
reppora_room(companion BELOW field core)
reppora_room(versus BELOW field core)
reppora_room(opponent BELOW field core)
reppora_room(rules BELOW draw sound field core)
reppora_room(game BELOW rules companion draw records sound field core)
reppora_room(replays BELOW game opponent records sound core)
reppora_room(harness BELOW replays opponent records sound platform core)
reppora_room(duel BELOW game opponent versus companion draw records platform field core)
reppora_room(menus BELOW records sound platform core
             QT_BELOW reppora_records_qt reppora_sound_qt reppora_platform_qt)
reppora_room(shell BELOW menus duel harness replays game rules companion draw records sound field platform core
             QT_BELOW reppora_menus_qt reppora_replays_qt reppora_records_qt reppora_sound_qt reppora_platform_qt)
target_compile_definitions(reppora_core PUBLIC REPPORA_VERSION="${PROJECT_VERSION}")

# The include folders each room's library compiles with, for the test that
# an include pointing up does not build (tests/e2e/room_arrows_test.sh).
foreach(room core platform field records sound draw companion versus opponent rules game replays harness duel menus shell)
  get_target_property(type reppora_${room} TYPE)
  set(property INCLUDE_DIRECTORIES)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(property INTERFACE_INCLUDE_DIRECTORIES)
  endif()
  file(GENERATE OUTPUT ${ROOMS_DIR}/${room}.includes
       CONTENT "$<JOIN:$<TARGET_PROPERTY:reppora_${room},${property}>,\n>\n")
endforeach()
