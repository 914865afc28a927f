#!/usr/bin/env bash
# Cross-builds zlib, libpng and SDL2 for 64-bit Windows from Debian's own
# source packages (Debian's patches applied) into build/windows-deps/prefix,
# GoogleTest from the source Debian's googletest package ships, and the
# headers of CLI11, toml++ and nlohmann-json from Debian's packages.
# The sources come through an APT configuration of our own under
# build/windows-deps/apt: the system's sources and lists stay untouched.
# A prefix already built from the same source versions is kept as it is; one
# built by another work tree of this machine is copied from the machine's
# cache, ${VEXA_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/vexa}/windows-deps, so a fresh
# clone does not build the libraries again.
set -euo pipefail
cd "$(dirname "$0")/.."

root="$PWD/build/windows-deps"
apt_dir="$root/apt"
sources_dir="$root/src"
prefix="$root/prefix"
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
cache="${VEXA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vexa}/windows-deps"
host=x86_64-w64-mingw32
jobs="${VEXA_JOBS:-6}"
packages=(zlib libpng1.6 libsdl2)

# The machine's own Debian archives, as deb-src entries of our own; the
# security archive last, as apt fetches a source file shared by two archives
# from the first that lists it.
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(COMPONENT)' 'Created-By: Packages' |
  sort -u | awk '/-security/ { last = last $0 "\n"; next } { print } END { printf "%s", last }' |
  while read -r uri suite component; do
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite $component"
done >"$apt_dir/sources.list"
if [[ ! -s "$apt_dir/sources.list" ]]; then
  echo "windows-deps: no Debian archive configured on this machine" >&2
  exit 1
fi
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" update -qq

# Each package's versions, newest first. A mirror may carry the index of an
# archive but not its pool (security updates), so the newest version that
# can be fetched is the one built.
versions_of() {
  apt-cache "${apt_options[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -Vru
}
fetched() { compgen -G "$sources_dir/$1-*/debian" >/dev/null; }
# The versions on offer now; a prefix built when the same were on offer is kept.
wanted=""
for package in "${packages[@]}"; do
  wanted+="$package $(versions_of "$package" | tr '\n' ' ')"$'\n'
done
for package in googletest libcli11-dev libtomlplusplus-dev nlohmann-json3-dev; do
  wanted+="$package $(dpkg-query -W -f='${Version}' "$package")"$'\n'
done
# Whether DIR holds a prefix built from the versions on offer now.
built_as_wanted() { [[ -f "$1/prefix/versions" && -f "$1/wanted" && "$(cat "$1/wanted")" == "$(printf '%s' "$wanted")" ]]; }
if built_as_wanted "$root"; then
  echo "windows-deps: cached in $prefix"
  exit 0
fi
# One work tree at a time fills or reads the machine's cache.
mkdir -p "$(dirname "$cache")"
exec 9>"$cache.lock"
flock 9
if built_as_wanted "$cache"; then
  rm -rf "$sources_dir" "$prefix"
  cp -a "$cache/src" "$cache/prefix" "$cache/wanted" "$root/"
  # The libraries' text files (pkg-config, libtool) name the prefix they were
  # built into: this one now.
  built_at=$(cat "$cache/built-at")
  grep -rlIZ -F "$built_at" "$prefix" | xargs -0r sed -i "s|$built_at|$prefix|g"
  echo "windows-deps: copied from $cache"
  exit 0
fi

rm -rf "$sources_dir" "$prefix" "$root/googletest-build"
mkdir -p "$sources_dir" "$prefix"
versions=""
for package in "${packages[@]}"; do
  for version in $(versions_of "$package"); do
    (cd "$sources_dir" && apt-get "${apt_options[@]}" source -qq "$package=$version" \
      >/dev/null 2>&1) && fetched "$package" && break
    rm -rf "${sources_dir:?}"/"$package"[-_]*
  done
  fetched "$package" || {
    echo "windows-deps: no source of $package could be fetched" >&2
    exit 1
  }
  versions+="$package $version"$'\n'
done
source_of() { find "$sources_dir" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -1; }
# Runs a build step with its output in a log, shown only when it fails.
quietly() {
  "$@" >"$root/step.log" 2>&1 || {
    cat "$root/step.log" >&2
    return 1
  }
}

echo "== zlib"
(
  cd "$(source_of zlib)"
  CHOST=$host CC=$host-gcc-posix AR=$host-ar RANLIB=$host-ranlib quietly ./configure --static \
    --prefix="$prefix"
  quietly make -j"$jobs" libz.a
  quietly make install
)

echo "== libpng"
(
  cd "$(source_of libpng1.6)"
  quietly ./configure --host=$host CC=$host-gcc-posix --enable-static --disable-shared \
    --prefix="$prefix" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"
  quietly make -j"$jobs"
  quietly make install
)

echo "== SDL2"
sdl_source="$(source_of libsdl2)"
quietly cmake -S "$sdl_source" -B "$sdl_source/build-windows" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=ON -DSDL_STATIC=OFF \
  -DSDL_TEST=OFF
quietly cmake --build "$sdl_source/build-windows" -j"$jobs"
quietly cmake --install "$sdl_source/build-windows"

echo "== GoogleTest"
# Debian's googletest package ships the source it was built from.
quietly cmake -S /usr/src/googletest -B "$root/googletest-build" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_GMOCK=OFF
quietly cmake --build "$root/googletest-build" -j"$jobs"
quietly cmake --install "$root/googletest-build"
versions+="googletest $(dpkg-query -W -f='${Version}' googletest)"$'\n'

echo "== CLI11, toml++ and nlohmann-json"
# They work from their headers alone, which Debian's packages ship.
cp -r /usr/include/CLI /usr/include/toml++ /usr/include/nlohmann "$prefix/include/"
for package in libcli11-dev libtomlplusplus-dev nlohmann-json3-dev; do
  versions+="$package $(dpkg-query -W -f='${Version}' "$package")"$'\n'
done

printf '%s' "$versions" >"$prefix/versions"
printf '%s' "$wanted" >"$root/wanted"
# Into the cache whole or not at all: a copy cut short is never taken for one.
rm -rf "$cache" "$cache.new"
mkdir -p "$cache.new"
cp -a "$sources_dir" "$prefix" "$root/wanted" "$cache.new/"
echo "$prefix" >"$cache.new/built-at"
mv "$cache.new" "$cache"
echo "windows-deps: built into $prefix, kept in $cache"
