# Sourced by tools/windows and tools/windows-packages-test: a Wine prefix as a Russian Windows user
# has it, made once.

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
