# Runs the layer check (cmake/CheckLayers.cmake) on small source trees made
# here, one include each, and checks that it refuses exactly the includes
# that run back up a layer, however they are spelled.
file(REMOVE_RECURSE ${WORK})

# Each case: the folder of src/ that includes, the include line, and whether
# the check must pass or fail.
set(cases
    [=[breeding/crossing|#include "../../ui/main/Main.h"|fail]=]
    [=[breeding/crossing|#include "ui/main/Main.h"|fail]=]
    [=[breeding/crossing|#include <ui/main/Main.h>|fail]=]
    [=[breeding/crossing|#include "../../../src/ui/main/Main.h"|fail]=]
    [=[breeding/crossing|#include "bank/../ui/main/Main.h"|fail]=]
    [=[breeding/crossing|#include "./../../sysex/BankFile.h"|fail]=]
    [=[breeding/mutation|#include "breeding/climbing/ClimbRound.h"|fail]=]
    [=[breeding/keepers|#include "../crossing/BreedingRun.h"|fail]=]
    [=[breeding/random|#include "breeding/options/BreedingOptions.h"|fail]=]
    [=[breeding|#include "bank/CAN1xEditDoc.h"|fail]=]
    [=[bank|#include "../sound/Parameter.h"|fail]=]
    [=[midi|  #  include "../ui/main/Main.h"|fail]=]
    [=[ui/main|#include "../../cli/CommandLine.h"|fail]=]
    [=[ui/shared|#include "ui/main/Main.h"|fail]=]
    [=[ui/soundpage|#include "../keepers/KeepersWindow.h"|fail]=]
    [=[ui/about|#include <ui/app/Start.h>|fail]=]
    [=[ui/main|#include "ui/soundpage/SoundPage.h"|pass]=]
    [=[ui/keepers|#include "../midi/MidiMenu.h"|pass]=]
    [=[breeding/crossing|#include "../../bank/CAN1xEditDoc.h"|pass]=]
    [=[breeding/session|#include "../keepers/Keepers.h"|pass]=]
    [=[breeding/climbing|#include "breeding/mutation/Mutation.h"|pass]=]
    [=[breeding/keepers|#include "Keepers.h"|pass]=]
    [=[breeding/crossing|#include "sound/Parameter.h"|pass]=]
    [=[sysex|#include "breeding/session/BreedingSession.h"|pass]=]
    [=[cli|#include "../midi/MidiInput.h"|pass]=]
    [=[ui/app|#include <QWidget>|pass]=]
    [=[ui/app|#include <vector>|pass]=]
)

set(failures "")
set(number 0)
foreach(case IN LISTS cases)
    math(EXPR number "${number} + 1")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 layer)
    list(GET fields 1 line)
    list(GET fields 2 expected)
    set(tree ${WORK}/case-${number}/src)
    file(WRITE ${tree}/${layer}/Probe.cpp "${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(expected STREQUAL "fail")
        if(result EQUAL 0)
            string(APPEND failures "  src/${layer}: ${line} passed\n")
        elseif(NOT err MATCHES "src/${layer}/Probe.cpp")
            string(APPEND failures "  src/${layer}: ${line} failed without naming the file:\n${err}\n")
        endif()
    elseif(NOT result EQUAL 0)
        string(APPEND failures "  src/${layer}: ${line} was refused:\n${err}\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "The layer check judged these includes wrongly:\n${failures}")
endif()
