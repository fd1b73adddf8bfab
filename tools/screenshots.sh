#!/usr/bin/env bash
# Takes the README's screenshots again: builds the game, prepares a save for
# each scene with sqlite3, plays a short script in the window under xvfb-run
# and writes the PNGs into docs/screenshots/ (or the folder given).
#   tools/screenshots.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
noodlecart_ensure_packages "${NOODLECART_RUNTIME_PACKAGES[@]}" sqlite3 xvfb xauth

out=$(realpath -m "${1:-docs/screenshots}")
mkdir -p "$out"
cmake --preset release >/dev/null
cmake --build --preset release
game=$PWD/build/release/noodlecart
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# save NAME KEY=VALUE...: a save that has chosen its language and done the
# tutorial, with the keys given.
save() {
  local name=$1
  shift
  local sql="CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT;"
  local pair
  for pair in PertamaKali=1 Tutorial=1 StarterPack=1 "$@"; do
    sql+="INSERT OR REPLACE INTO prefs VALUES('${pair%%=*}', ${pair#*=});"
  done
  rm -f "$work/$name.db"
  sqlite3 "$work/$name.db" "$sql"
}

# shoot NAME SEED: plays $work/NAME.txt on $work/NAME.db in the window.
shoot() {
  local name=$1 seed=$2
  echo "screenshots: $name" >&2
  if ! SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --script "$work/$name.txt" --save "$work/$name.db" --seed "$seed" \
    >"$work/$name.log" 2>&1; then
    cat "$work/$name.log" >&2
    return 1
  fi
}

# Lines that tap the street every 2.2 s for `count` taps, calling customers.
taps() {
  local i
  for ((i = 0; i < $1; ++i)); do printf 'tapworld -3 -3\nwait 2.2\n'; done
}

stocked=(StokMie=90 StokBumbu=90 StokAyam=90 StokSawi=90 Meja1=1 Meja2=1 Terjual=240)

# A fresh save: the language choice, the tutorial's first page (a finger taps the
# street), then its first page of buttons.
rm -f "$work/language.db"
cat >"$work/language.txt" <<EOF
frames 60
screenshot $out/language.png
press UbahBahasaEnglish
waitfor TutorialSelesai 20
frames 10
screenshot $out/tutorial-tap.png
press HalamanTutorialBerikutnya
press HalamanTutorialBerikutnya
frames 10
screenshot $out/tutorial.png
EOF
shoot language 1

# The street by day in English, by night in Indonesian.
save street Bahasa=0 Uang=1250000 Rating=4.6 Jam=11 Menit=0 "${stocked[@]}"
{ echo "waitfor bukaTokoBahan 20"; taps 12; echo "screenshot $out/street.png"; } >"$work/street.txt"
shoot street 2

save night Bahasa=1 Uang=2480000 Rating=4.2 Jam=19 Menit=30 "${stocked[@]}"
{ echo "waitfor bukaTokoBahan 20"; taps 12; echo "screenshot $out/night.png"; } >"$work/night.txt"
shoot night 3

# The upgrades in English, with prices in and out of reach: the ingredient cards
# (one title size for the row, the greens at their maximum), then the customer cards.
save upgrades Bahasa=0 Uang=700000 Rating=4.0 Jam=9 LevelBahan_bumbu=3 LevelBahan_sawi=10 \
  "${stocked[@]}"
cat >"$work/upgrades.txt" <<EOF
waitfor bukaUpgrade 20
press bukaUpgrade
frames 10
screenshot $out/upgrade-cards.png
press ShowContent[3]
frames 10
screenshot $out/upgrades.png
EOF
shoot upgrades 4
# The same screen as a viewer with deuteranopia sees it: the enabled and the
# dimmed buttons must still tell apart, the lock must still show.
build/release/deuteranopia "$out/upgrades.png" "$out/upgrades_deuteranopia.png"

# Each row shows its stock against the cap; the greens fill it, so their row says so.
save shop Bahasa=1 Uang=40000 Rating=4.0 Jam=9 StokMie=5 StokBumbu=30 StokAyam=0 StokSawi=115
cat >"$work/shop.txt" <<EOF
waitfor bukaTokoBahan 20
press bukaTokoBahan
press TambahMie
press TambahMie
press TambahAyam
frames 10
screenshot $out/shop.png
EOF
shoot shop 5

# The end of the day: the shop closes at 22:00 and the summary shows once the street is empty.
save summary Bahasa=0 Uang=870000 Rating=4.4 Jam=21 Menit=50 "${stocked[@]}"
{ echo "waitfor bukaTokoBahan 20"; taps 3; echo "waitfor GantiHari 90"; echo "frames 10"; echo "screenshot $out/summary.png"; } >"$work/summary.txt"
shoot summary 6

# One chicken left: two recipes need two, so its plate turns amber and the warning names it.
save lowstock Bahasa=0 Uang=500000 Rating=4.2 Jam=10 StokMie=60 StokBumbu=50 StokAyam=1 StokSawi=66
printf 'waitfor bukaTokoBahan 20\nframes 30\nscreenshot %s\n' "$out/lowstock.png" >"$work/lowstock.txt"
shoot lowstock 2

# A thief reaches the cart in the evening (the first visitor roll of seed 1 brings one):
# the loss rises in red over the cart as it runs off.
save theft Bahasa=0 Uang=1000000 Rating=4.0 Jam=19 Menit=0 "${stocked[@]}"
cat >"$work/theft.txt" <<EOF
waitfor tuyul 120
waitfor uangRugiPopUp 120
frames 20
screenshot $out/theft.png
EOF
shoot theft 1

# A beggar asks beside the cart (the first visitor roll of seed 3 brings one).
save beggar Bahasa=0 Uang=100000 Rating=4.0 Jam=10
cat >"$work/beggar.txt" <<EOF
waitfor mintapanel 60
frames 20
screenshot $out/beggar.png
EOF
shoot beggar 3

# The mini-games: the memory match in English, the card duel in Indonesian, the slot machine.
save memory Bahasa=0 Uang=300000 Jam=9
cat >"$work/memory.txt" <<EOF
waitfor bukaMiniGame 20
press bukaMiniGame
press bukaMemory
press Mulai
frames 30
press OpenCard[0]
press OpenCard[5]
frames 10
screenshot $out/memory.png
EOF
shoot memory 7

save duel Bahasa=1 Uang=300000 Jam=9
cat >"$work/duel.txt" <<EOF
waitfor bukaMiniGame 20
press bukaMiniGame
press bukaSuit
press StartGame
frames 30
press PilihKartu[0]
frames 30
screenshot $out/duel.png
EOF
shoot duel 8

save slot Bahasa=0 Uang=300000 Jam=9
cat >"$work/slot.txt" <<EOF
waitfor bukaMiniGame 20
press bukaMiniGame
press bukaSlot
press spinButton
wait 2.5
screenshot $out/slot.png
EOF
shoot slot 9
# The quests in English: each card says how far its goal has come; the first
# reward taken, the panel opens at the page where the next one waits.
save quests Bahasa=0 Uang=1300000 Rating=0.8 Jam=9 Terjual=150 IklanDitonton=7 \
  Quest_0_Completed=1 Quest_0_Claimed=1
cat >"$work/quests.txt" <<EOF
waitfor bukaQuest 20
press bukaQuest
frames 10
screenshot $out/quests.png
EOF
shoot quests 10

# A quest claimed: its coins on their way from the card to the money plate, which
# has not yet shown the whole reward.
save claim Bahasa=0 Uang=300000 Rating=4.0 Jam=9 Terjual=150
cat >"$work/claim.txt" <<EOF
waitfor bukaQuest 20
press bukaQuest
frames 10
press claimButton
wait 0.45
screenshot $out/quest-claim.png
EOF
shoot claim 12

# The album in Indonesian: each locked item names the quest that pays it.
save album Bahasa=1 Uang=1300000 Rating=4.2 Jam=9 KoleksiUang=1
cat >"$work/album.txt" <<EOF
waitfor bukaKoleksi 20
press bukaKoleksi
frames 10
screenshot $out/album.png
EOF
shoot album 11
echo "screenshots: written to $out" >&2
