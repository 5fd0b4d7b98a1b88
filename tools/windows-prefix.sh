# Sourced by tools/windows, tools/windows-packages-test and tools/windows-screenshots: a Wine prefix
# as a Russian Windows user has it, made once, and the windows of programs in it.

# 64-bit only; no Mono or Gecko is asked for.
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# NewWinePrefix DIR: makes the prefix DIR when it does not exist yet.
NewWinePrefix() {
    local prefix=$1
    if [ -f "$prefix/.kvarel-ready" ]; then
        return
    fi
    rm -rf "$prefix"
    mkdir -p "$prefix"
    WINEPREFIX=$prefix wineboot --init >/dev/null 2>&1
    # Windows has Times New Roman and Courier New; the Liberation fonts have their metrics, so text
    # measures as there.
    local font
    for font in 'Times New Roman=Liberation Serif' 'Courier New=Liberation Mono' 'Arial=Liberation Sans'; do
        WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" \
            /d "${font#*=}" /f >/dev/null 2>&1
    done
    WINEPREFIX=$prefix wineserver -w
    touch "$prefix/.kvarel-ready"
}

# ShowWindow NAME: activates the newest window on DISPLAY whose title holds NAME, once it is there
# (a minute at most), and prints its id; prints nothing when it did not come.
ShowWindow() {
    local name=$1 window="" tries=0
    while [ -z "$window" ] && [ $tries -lt 60 ]; do
        sleep 1
        tries=$((tries + 1))
        window=$(xdotool search --name "$name" 2>/dev/null | tail -1 || true)
    done
    if [ -n "$window" ]; then
        xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
        sleep 1
        echo "$window"
    fi
}
