# The target-independent part of the dependency builder (sourced by build.sh): the
# source entries, fetching Debian source packages, the version stamps and the build
# of one library through its recipe. The target's file (targets/TARGET.sh) provides
# target_setup and the configure helpers the recipes call (dep_cmake, dep_autotools,
# dep_meson, dep_configure_script, dep_make), target_identity and DEPS_TOOL_PACKAGES.

DEPS_JOBS=${BIMLOW_JOBS:-$(nproc)}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "deps: need root or sudo to run: $*" >&2
        return 1
    fi
}

# Installs the Debian packages given, when missing.
deps_install_packages() {
    local missing=() p
    for p in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) == "install ok installed" ]] ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "deps: installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# True when apt already knows a source package (a deb-src entry is in use).
deps_have_sources() {
    local found
    found=$(apt-cache showsrc zlib 2>/dev/null || true)
    [[ $found == *"Package: zlib"* ]]
}

# Adds source entries for the Debian archive the machine already installs from: every
# entry of the machine's own release (deb822 .sources files and one-line lists) is
# copied as deb-src into one file of ours. Nothing else is added or changed.
deps_add_source_entries() {
    deps_have_sources && return 0
    local codename list=/etc/apt/sources.list.d/bimlow-deb-src
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || { echo "deps: cannot tell the Debian release" >&2; return 1; }
    local tmp
    tmp=$(mktemp)
    # deb822: paragraphs whose Types include deb and whose Suites name the release.
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v rel="$codename" '
            function flush() {
                if (para != "" && types ~ /(^| )deb( |$)/ && suites ~ ("(^| )" rel "([- ]|$)")) {
                    sub(/Types:[^\n]*/, "Types: deb-src", para); print para
                }
                para = ""; types = ""; suites = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            { para = para $0 "\n" }
            /^Types:/ { types = $0; sub(/^Types:[ \t]*/, "", types) }
            /^Suites:/ { suites = $0; sub(/^Suites:[ \t]*/, "", suites) }
            END { flush() }' "$f" >>"$tmp"
    done
    if [ -s "$tmp" ]; then
        as_root install -m 644 "$tmp" "$list.sources"
    else
        # One-line lists: "deb [options] URI SUITE COMPONENTS" of the release.
        grep -hE "^deb[[:space:]].*[[:space:]]$codename([-/][^[:space:]]*)?[[:space:]]" \
            /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed 's/^deb[[:space:]]/deb-src /' >"$tmp" || true
        [ -s "$tmp" ] || { rm -f "$tmp"; echo "deps: no Debian $codename entry found in the apt sources" >&2; return 1; }
        as_root install -m 644 "$tmp" "$list.list"
    fi
    rm -f "$tmp"
    echo "deps: added source entries for $codename; updating the package lists"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    deps_have_sources || { echo "deps: apt still knows no source packages" >&2; return 1; }
}

deps_init() {
    local target=$1
    DEPS_CACHE=${BIMLOW_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bimlow-deps}
    DEPS_SOURCES="$DEPS_CACHE/sources"
    DEPS_TARGET_DIR="$DEPS_CACHE/$target"
    DEPS_PREFIX="$DEPS_TARGET_DIR/prefix"
    DEPS_STAMPS="$DEPS_TARGET_DIR/stamps"
    export DEPS_CACHE DEPS_SOURCES DEPS_TARGET_DIR DEPS_PREFIX DEPS_STAMPS DEPS_JOBS
    mkdir -p "$DEPS_SOURCES" "$DEPS_PREFIX" "$DEPS_STAMPS" "$DEPS_TARGET_DIR/build"
    deps_install_packages dpkg-dev
    deps_add_source_entries
}

# The newest version of a source package apt knows.
deps_source_version() {
    apt-cache showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

# Unpacks the source package (with Debian's patches applied) once per version and
# prints its folder.
deps_fetch_source() {
    local pkg=$1 version=$2
    local dir="$DEPS_SOURCES/${pkg}_${version}"
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir"
        mkdir -p "$dir"
        (cd "$dir" && apt-get source -qq "$pkg=$version" >/dev/null) ||
            { echo "deps: apt-get source $pkg=$version failed" >&2; return 1; }
        touch "$dir/.unpacked"
    fi
    local tree
    tree=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    [ -n "$tree" ] || { echo "deps: $pkg unpacked to nothing" >&2; return 1; }
    echo "$tree"
}

# Builds one library through its recipe, unless its stamp says this version was built
# with this recipe and toolchain already.
deps_build_library() {
    local lib=$1 recipe="$DEPS_DIR/recipes/$1.sh"
    [ -f "$recipe" ] || { echo "deps: no recipe for '$lib'" >&2; return 1; }
    SOURCE_PACKAGE=""
    unset -f recipe_build
    # shellcheck disable=SC1090
    . "$recipe"
    [ -n "$SOURCE_PACKAGE" ] || { echo "deps: $recipe names no SOURCE_PACKAGE" >&2; return 1; }
    local version stamp want
    version=$(deps_source_version "$SOURCE_PACKAGE")
    [ -n "$version" ] || { echo "deps: apt knows no source package $SOURCE_PACKAGE" >&2; return 1; }
    want="$SOURCE_PACKAGE $version $(cat "$DEPS_DIR/recipes/$lib".* | sha256sum | cut -c1-16) $(target_identity)"
    stamp="$DEPS_STAMPS/$lib"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
        echo "deps: $lib $version is up to date"
        return 0
    fi
    echo "deps: building $lib ($SOURCE_PACKAGE $version)"
    local started=$SECONDS src build log
    src=$(deps_fetch_source "$SOURCE_PACKAGE" "$version")
    build="$DEPS_TARGET_DIR/build/$lib"
    log="$DEPS_TARGET_DIR/build/$lib.log"
    rm -rf "$build" "$stamp"
    mkdir -p "$build"
    # A fresh copy of the tree: in-tree builds (autotools) never touch the cached source.
    cp -a "$src" "$build/src"
    # The recipe runs in a shell of its own, so that its first failing command stops it.
    local status=0
    SRC="$build/src" BUILD="$build/out" bash -euo pipefail -c \
        '. "$1"; . "$2"; . "$3"; cd "$SRC"; recipe_build' \
        recipe "$DEPS_DIR/common.sh" "$TARGET_FILE" "$recipe" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "deps: building $lib failed; the last lines of $log:" >&2
        tail -n 40 "$log" >&2
        return 1
    fi
    echo "$want" >"$stamp"
    rm -rf "$build"
    echo "deps: $lib built in $((SECONDS - started)) s"
}

# deps_meson_build CROSS_FILE [MESON OPTIONS...]: configures $SRC into $BUILD as a static
# release through the target's cross file, then builds and installs it into the prefix.
deps_meson_build() {
    local cross=$1
    shift
    meson setup "$BUILD" "$SRC" --cross-file "$cross" --prefix "$DEPS_PREFIX" \
        --libdir lib --buildtype release --default-library static "$@"
    ninja -C "$BUILD" -j"$DEPS_JOBS"
    ninja -C "$BUILD" install
}
