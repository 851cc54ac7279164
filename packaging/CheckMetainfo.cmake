cmake_minimum_required(VERSION 3.25)
# The AppStream data must pass the validator, and its newest release must be
# the version being built, or software centres show a stale one.
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${METAINFO}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate failed:\n${output}")
endif()
file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
    message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the newest release in the metainfo is ${CMAKE_MATCH_1}, the project is "
                        "${VERSION}: add a <release> for it")
endif()
