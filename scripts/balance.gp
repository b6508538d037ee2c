# Draws scripts/balance's CSV (csv=..., png=... set on the command line): win rate, median game
# seconds and mean coins earned per level, one line per bot.
set terminal pngcairo size 1200,1200 font "DejaVu Sans,11"
set output png
set datafile separator ","
set key top left
set grid
set xlabel "level"
set xtics 1
bots = system("tail -n +2 '" . csv . "' | cut -d, -f1 | sort -u | tr '\n' ' '")
set multiplot layout 3,1 title "Stackway balance"
set ylabel "win rate"
set key bottom left  # the rates run along the top
set yrange [0:1.05]
plot for [b in bots] csv using (strcol(1) eq b ? $2 : NaN):4 with linespoints lw 2 title b
set ylabel "median game seconds"
set key top left
set yrange [0:*]
plot for [b in bots] csv using (strcol(1) eq b ? $2 : NaN):5 with linespoints lw 2 title b
set ylabel "mean coins earned"
plot for [b in bots] csv using (strcol(1) eq b ? $2 : NaN):6 with linespoints lw 2 title b
unset multiplot
