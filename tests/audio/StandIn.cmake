# The stand-in synth that makes sound: its tone, for the synth on JACK and
# for whoever compares with it, and the JACK program. Included by the audio
# tests and by the recording benchmark, whichever comes first.
if(NOT TARGET an1x_standin_tone)
    set(standin_dir ${CMAKE_CURRENT_LIST_DIR})
    add_library(an1x_standin_tone STATIC ${standin_dir}/StandInTone.cpp)
    target_include_directories(an1x_standin_tone PUBLIC ${standin_dir})
    target_link_libraries(an1x_standin_tone PUBLIC an1x_core an1x_audio)

    find_package(PkgConfig QUIET)
    pkg_check_modules(AN1X_JACK QUIET IMPORTED_TARGET GLOBAL jack)
    if(AN1X_JACK_FOUND AND NOT WIN32)
        add_executable(an1x-sounding-standin ${standin_dir}/SoundingStandIn.cpp)
        target_link_libraries(an1x-sounding-standin PRIVATE an1x_standin_tone PkgConfig::AN1X_JACK)
    endif()
endif()
