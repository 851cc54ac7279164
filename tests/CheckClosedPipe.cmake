# Runs the command itself (a Windows build through its emulator, Wine) with
# standard output on a pipe whose reader has already gone, as when
# `an1x-breed show BANK 1 | more` is quit early: it must end without a word
# on standard error, as the signal for it ends a program on Linux, and never
# report the write as an error of its own.
set(closed_pipe_run [=[
pipe(my $reader, my $writer) or die "no pipe: $!";
close($reader);
open(STDOUT, '>&', $writer) or die "no standard output: $!";
exec(@ARGV) or die "cannot run $ARGV[0]: $!";
]=])
execute_process(COMMAND perl -e "${closed_pipe_run}" ${EMULATOR} ${TOOL}
        show ${EXAMPLES}/demo-keys-and-pads.an1 1
    RESULT_VARIABLE result ERROR_VARIABLE err TIMEOUT 120)
if(NOT err STREQUAL "")
    message(FATAL_ERROR "an1x-breed show on a closed pipe said (${result}): ${err}")
endif()
if(result EQUAL 0)
    message(FATAL_ERROR "an1x-breed show on a closed pipe ended as if all was written")
endif()
