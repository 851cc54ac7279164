# Finding the Windows program's main window under Wine, for the scripts that
# drive it by keyboard; sourced after tests/ui/x_session.sh.

# Waits for the main window, gives it the keyboard and sets main_window to
# its id.
activate_wine_window() {
    local window=
    # Asked again and again rather than with --sync: Wine makes and drops
    # windows while the program starts, and a window gone in the middle of a
    # search ends xdotool with BadWindow.
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name '^AN1x Splicor$' 2>/dev/null | head -1) || true
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || fail "the main window did not open"
    for _ in $(seq 300); do
        xdotool windowactivate "$window" 2>/dev/null || true
        main_window_active && break
        sleep 0.1
    done
    main_window_active || fail "the main window did not get the keyboard"
    main_window=$window
    sleep 0.5
}
