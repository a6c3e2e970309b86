# The game's content, made by the build into ${CMAKE_BINARY_DIR}/assets (target lg_assets):
#   pictures/....png  the SVG pictures of assets/pictures/, drawn at the size they are shown
#   audio/....wav     voice clips spoken from assets/voice/voices.txt (one clip per line),
#                     effect sounds and music made by the recipes under assets/sounds/
#   fonts/game.ttf    the game's font, from the system's Andika package
# Every file has a rule of its own, so the build runs them in parallel and remakes only what
# changed: a voice clip when its line or the voice settings change, a sound when its recipe or
# the sound helpers change, a picture when its SVG changes. The game decodes PNG far faster
# than it parses SVG, so pictures are drawn here once rather than at every start.

set(LG_ASSET_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(LG_ASSET_ROOT ${LG_ASSET_ROOT} ABSOLUTE)
set(LG_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(LG_ASSET_TOOLS ${LG_ASSET_ROOT}/tools/assets)

# Voice settings; a change remakes every clip. The voice is a festival voice, the speed a
# speaking rate (1 is the voice's own pace; a little slower is clearer for young listeners), the
# pitch a shift in semitones.
set(LG_VOICE "cmu_us_slt_arctic_hts")
set(LG_VOICE_SPEED 0.9)
set(LG_VOICE_PITCH 0)
set(LG_VOICE_DIR /usr/share/festival/voices/us/${LG_VOICE})

set(LG_FONT_SOURCE /usr/share/fonts/truetype/andika/Andika-Regular.ttf)

# The content tools must be installed: a game without its voices or font is a setup fault.
find_program(LG_BASH bash REQUIRED)
find_program(LG_FESTIVAL festival)
find_program(LG_SOX sox)
set(lg_missing "")
if(NOT LG_FESTIVAL)
  list(APPEND lg_missing "festival (speaks the voice clips)")
endif()
if(NOT EXISTS ${LG_VOICE_DIR})
  list(APPEND lg_missing "the voice ${LG_VOICE} (package festvox-us-slt-hts)")
endif()
if(NOT LG_SOX)
  list(APPEND lg_missing "sox (makes the sounds and music, trims the voice clips)")
endif()
if(NOT EXISTS ${LG_FONT_SOURCE})
  list(APPEND lg_missing "the font ${LG_FONT_SOURCE} (package fonts-sil-andika)")
endif()
if(lg_missing)
  list(JOIN lg_missing "\n  " lg_missing_text)
  message(FATAL_ERROR "The game's content cannot be made; missing:\n  ${lg_missing_text}\n"
                      "Run tools/setup.sh to install the content tools, then configure again.")
endif()

set(lg_asset_outputs "")

# Pictures: assets/pictures/NAME.svg becomes pictures/NAME.png.
add_executable(svg-to-png ${LG_ASSET_TOOLS}/svg-to-png.cpp)
target_link_libraries(svg-to-png PRIVATE lg_platform)
file(GLOB_RECURSE lg_pictures CONFIGURE_DEPENDS RELATIVE ${LG_ASSET_ROOT}/assets/pictures
     ${LG_ASSET_ROOT}/assets/pictures/*.svg)
foreach(pic IN LISTS lg_pictures)
  string(REGEX REPLACE "\\.svg$" ".png" png ${pic})
  set(out ${LG_ASSET_DIR}/pictures/${png})
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND svg-to-png ${LG_ASSET_ROOT}/assets/pictures/${pic} ${out}
    DEPENDS ${LG_ASSET_ROOT}/assets/pictures/${pic} svg-to-png
    COMMENT "Picture ${png}"
    VERBATIM)
  list(APPEND lg_asset_outputs ${out})
endforeach()

# Voice clips: the stamp script checks the list and writes one stamp per clip, rewritten only
# when that clip's words or the voice settings change. A change of the pronunciation hints
# remakes every clip.
set(lg_voice_list ${LG_ASSET_ROOT}/assets/voice/voices.txt)
set(lg_voice_hints ${LG_ASSET_ROOT}/assets/voice/pronunciations.txt)
set(lg_voice_stamps ${CMAKE_BINARY_DIR}/asset-stamps/voice)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lg_voice_list}
                                                               ${LG_ASSET_TOOLS}/voice-stamps.sh)
execute_process(
  COMMAND ${LG_BASH} ${LG_ASSET_TOOLS}/voice-stamps.sh ${lg_voice_list} ${lg_voice_stamps}
          ${LG_VOICE} ${LG_VOICE_SPEED} ${LG_VOICE_PITCH}
  OUTPUT_VARIABLE lg_voice_paths
  ERROR_VARIABLE lg_voice_errors
  RESULT_VARIABLE lg_voice_result)
if(NOT lg_voice_result EQUAL 0)
  message(FATAL_ERROR "The voice list is not valid:\n${lg_voice_errors}")
endif()
string(STRIP "${lg_voice_paths}" lg_voice_paths)
string(REPLACE "\n" ";" lg_voice_paths "${lg_voice_paths}")
# The same step at build time puts back stamps that went missing; stamps it leaves untouched do
# not count as changed, so their clips stay as they are.
set(lg_voice_stamp_files "")
foreach(path IN LISTS lg_voice_paths)
  list(APPEND lg_voice_stamp_files ${lg_voice_stamps}/${path}.txt)
endforeach()
add_custom_command(
  OUTPUT ${lg_voice_stamp_files}
  COMMAND ${LG_BASH} ${LG_ASSET_TOOLS}/voice-stamps.sh -q ${lg_voice_list} ${lg_voice_stamps}
          ${LG_VOICE} ${LG_VOICE_SPEED} ${LG_VOICE_PITCH}
  DEPENDS ${lg_voice_list} ${LG_ASSET_TOOLS}/voice-stamps.sh
  COMMENT "Checking the voice list"
  VERBATIM)
foreach(path IN LISTS lg_voice_paths)
  set(out ${LG_ASSET_DIR}/${path}.wav)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${LG_BASH} ${LG_ASSET_TOOLS}/make-voice.sh ${lg_voice_stamps}/${path}.txt
            ${lg_voice_hints} ${out}
    DEPENDS ${lg_voice_stamps}/${path}.txt ${lg_voice_hints} ${LG_ASSET_TOOLS}/make-voice.sh
    COMMENT "Voice ${path}"
    VERBATIM)
  list(APPEND lg_asset_outputs ${out})
endforeach()

# Effect sounds and music: assets/sounds/<resource path>.sh makes <resource path>.wav.
file(GLOB_RECURSE lg_sound_recipes CONFIGURE_DEPENDS RELATIVE ${LG_ASSET_ROOT}/assets/sounds
     ${LG_ASSET_ROOT}/assets/sounds/*.sh)
foreach(recipe IN LISTS lg_sound_recipes)
  string(REGEX REPLACE "\\.sh$" "" path ${recipe})
  set(out ${LG_ASSET_DIR}/${path}.wav)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${LG_BASH} ${LG_ASSET_TOOLS}/make-sound.sh ${LG_ASSET_ROOT}/assets/sounds/${recipe}
            ${out}
    DEPENDS ${LG_ASSET_ROOT}/assets/sounds/${recipe} ${LG_ASSET_TOOLS}/make-sound.sh
            ${LG_ASSET_TOOLS}/sound-lib.sh
    COMMENT "Sound ${path}"
    VERBATIM)
  list(APPEND lg_asset_outputs ${out})
endforeach()

# The font.
set(out ${LG_ASSET_DIR}/fonts/game.ttf)
add_custom_command(
  OUTPUT ${out}
  COMMAND ${CMAKE_COMMAND} -E copy ${LG_FONT_SOURCE} ${out}
  DEPENDS ${LG_FONT_SOURCE}
  COMMENT "Font fonts/game.ttf"
  VERBATIM)
list(APPEND lg_asset_outputs ${out})

# Files left over from clips, sounds or pictures that are no longer listed.
file(GLOB_RECURSE lg_stale ${LG_ASSET_DIR}/audio/*.wav ${LG_ASSET_DIR}/pictures/*.svg
     ${LG_ASSET_DIR}/pictures/*.png)
if(lg_stale)
  list(REMOVE_ITEM lg_stale ${lg_asset_outputs})
  if(lg_stale)
    file(REMOVE ${lg_stale})
  endif()
endif()

add_custom_target(lg_assets ALL DEPENDS ${lg_asset_outputs})
