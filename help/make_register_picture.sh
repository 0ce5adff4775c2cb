#!/bin/sh
# Draws images/configuration_register.png, the bit picture of the configuration register.
# Needs ImageMagick and the DejaVu fonts; run it after changing the picture and keep its output.
set -eu
cd "$(dirname "$0")"

cell=42   # width of one bit
left=20   # margin
top=20
width=$((left * 2 + cell * 16))

x() { echo $((left + cell * (15 - $1))); }   # left edge of bit $1
xr() { echo $((left + cell * (16 - $1))); }  # right edge of bit $1

fills=""
lines=""
texts=""

# Field colours and captions: first bit, last bit, colour, two caption lines.
field() {
    fills="$fills fill '$3' rectangle $(x $1),$((top + 24)) $(xr $2),$((top + 64))"
    texts="$texts text $(($(x $1) + 6)),$((top + 90)) '$4' text $(($(x $1) + 6)),$((top + 110)) '$5'"
}
field 15 12 '#e0e0e0' 'fixed bits 0100' '= &H4000'
field 11 9 '#ffd8a8' 'averaging' 'index x 512'
field 8 6 '#b8e0ff' 'bus time' 'index x 64'
field 5 3 '#c8f0c0' 'shunt time' 'index x 8'
field 2 0 '#f0c8f0' 'mode' 'index x 1'

bit=15
for name in 0 1 0 0 AVG2 AVG1 AVG0 VB2 VB1 VB0 VS2 VS1 VS0 MD2 MD1 MD0; do
    lines="$lines rectangle $(x $bit),$((top + 24)) $(xr $bit),$((top + 64))"
    texts="$texts text $(($(x $bit) + 13)),$((top + 16)) '$bit'"
    if [ ${#name} -eq 1 ]; then offset=17; else offset=3; fi
    texts="$texts text $(($(x $bit) + offset)),$((top + 49)) '$name'"
    bit=$((bit - 1))
done

convert -size ${width}x$((top + 130)) xc:white -font DejaVu-Sans -pointsize 12 \
    -stroke none -draw "$fills" \
    -fill none -stroke black -strokewidth 1 -draw "$lines" \
    -fill black -stroke none -draw "$texts" \
    -depth 8 -strip images/configuration_register.png
