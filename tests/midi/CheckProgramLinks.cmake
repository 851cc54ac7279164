cmake_minimum_required(VERSION 3.25)
# The desktop program starts without any MIDI system: it needs none of
# RtMidi's, ALSA's or JACK's libraries and sets up no standard streams (which
# RtMidi's code brings along); it loads all of them from its MIDI module when
# MIDI is first used.
execute_process(COMMAND ${READELF} --dynamic ${PROGRAM}
    OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
foreach(library rtmidi asound jack)
    if(dynamic MATCHES "NEEDED[^\n]*\\[(lib${library}[^]]*)\\]")
        message(FATAL_ERROR "${PROGRAM} needs ${CMAKE_MATCH_1} at its start")
    endif()
endforeach()
execute_process(COMMAND ${NM} --dynamic --demangle ${PROGRAM}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
if(symbols MATCHES "std::ios_base::Init")
    message(FATAL_ERROR "${PROGRAM} sets up the standard streams at its start")
endif()
