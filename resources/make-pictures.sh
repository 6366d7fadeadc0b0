#!/bin/sh
# Makes the trainer's pictures with ImageMagick. Run by hand; the PNGs are kept
# in the repository so a build needs no ImageMagick.
set -eu
cd "$(dirname "$0")/pictures"

# A CJK face by its ImageMagick name, else by file.
font() {
    if convert -list font | grep -q "Font: $1\$"; then echo "$1"; else echo "$2"; fi
}
NOTO=/usr/share/fonts/opentype/noto
SERIF_BOLD=$(font Noto-Serif-CJK-SC-Bold "$NOTO/NotoSerifCJK-Bold.ttc")
SANS_BOLD=$(font Noto-Sans-CJK-SC-Bold "$NOTO/NotoSansCJK-Bold.ttc")
SANS=$(font Noto-Sans-CJK-SC "$NOTO/NotoSansCJK-Regular.ttc")

# Without -strip the PNGs carry time stamps and change on every run.
OUT="-depth 8 -strip -define png:exclude-chunks=date,time"

# Start picture: deep blue fading to a pale sky, title and the three roads. A JPEG:
# the first window decodes it at start-up, four times faster than the PNG.
convert -size 640x440 gradient:'#17457f'-'#e4eff9' \
    -fill 'rgba(255,255,255,0.08)' -draw 'circle 560,60 660,60' -draw 'circle 80,300 150,300' \
    -fill 'rgba(255,255,255,0.5)' -draw 'rectangle 120,150 520,151' \
    -font "$SERIF_BOLD" -gravity north \
    -fill 'rgba(0,0,0,0.35)' -pointsize 32 -annotate +2+82 '二级 Visual FoxPro 数据库程序设计' \
    -fill white -annotate +0+80 '二级 Visual FoxPro 数据库程序设计' \
    -font "$SANS" -pointsize 21 -fill '#f3f8ff' -annotate +0+170 '同步训练 · 测验评析 · 模拟考试' \
    -quality 92 $OUT start.jpg

# Main-menu background: lighter, the title at the top.
convert -size 640x440 gradient:'#f4f9fe'-'#bfd8ef' \
    -fill 'rgba(255,255,255,0.35)' -draw 'circle 600,400 720,400' \
    -font "$SERIF_BOLD" -gravity north -pointsize 36 \
    -fill 'rgba(255,255,255,0.9)' -annotate +2+52 '二级Visual FoxPro' \
    -fill '#1d4f91' -annotate +0+50 '二级Visual FoxPro' \
    -fill '#1d4f91' -draw 'rectangle 200,112 440,113' \
    $OUT menu.png

# The enter button: an orange rounded bar with its word.
convert -size 140x44 gradient:'#ffc266'-'#e07800' -alpha set \
    \( -size 140x44 xc:none -fill white -draw 'roundrectangle 0,0 139,43 12,12' \) \
    -compose DstIn -composite -compose Over \
    -fill none -stroke 'rgba(255,255,255,0.8)' -draw 'roundrectangle 1,1 138,42 11,11' -stroke none \
    -font "$SANS_BOLD" -pointsize 22 -gravity center \
    -fill 'rgba(0,0,0,0.3)' -annotate +1+1 '进入' -fill white -annotate +0+0 '进入' \
    $OUT PNG32:enter.png

# The quit button: a small red disc with a white cross.
convert -size 37x37 xc:none \
    -fill '#c9302c' -stroke white -strokewidth 2 -draw 'circle 18,18 18,2' \
    -stroke white -strokewidth 3 -draw 'line 12,12 24,24' -draw 'line 24,12 12,24' \
    $OUT PNG32:quit.png

# Banner of the picture web site.
convert -size 90x600 gradient:'#c2185b'-'#f8bbd0' -rotate -90 \
    -fill 'rgba(255,255,255,0.18)' -draw 'circle 40,20 90,20' -draw 'circle 560,80 610,80' \
    -draw 'circle 480,10 500,10' \
    -font "$SANS_BOLD" -pointsize 30 -gravity center \
    -fill 'rgba(0,0,0,0.25)' -annotate +2+2 '缤纷图苑 · 精美图片欣赏与分享' \
    -fill white -annotate +0+0 '缤纷图苑 · 精美图片欣赏与分享' \
    $OUT banner.png

# Background of the practice prompt: a soft light orange.
convert -size 398x121 gradient:'#fff1e0'-'#ffd2a6' $OUT prompt.png

# Link cursor: a white pointing hand with a dark outline; the finger tip is at (11,1).
convert -size 32x32 xc:none -fill white -stroke '#202020' -strokewidth 1.5 \
    -draw 'roundrectangle 8,1 14,19 3,3' \
    -draw 'roundrectangle 14,10 19,19 2,2' \
    -draw 'roundrectangle 19,11 24,20 2,2' \
    -draw 'roundrectangle 24,13 28,21 2,2' \
    -draw 'path "M 8,14 L 3,17 L 9,28 L 26,28 L 28,20 L 28,18 L 8,18 Z"' \
    -stroke none -draw 'rectangle 9,15 27,19' \
    -stroke '#202020' -strokewidth 1 -draw 'line 14,14 14,19' -draw 'line 19,14 19,19' -draw 'line 24,15 24,19' \
    $OUT PNG32:link.png

# A picture button: a rounded bar from a light to a deep shade, its words in the
# middle with a faint shadow. Arguments: file, width, height, top and bottom
# colours, word colour, words.
button() {
    w=$2; h=$3
    convert -size "${w}x$h" gradient:"$4"-"$5" -alpha set \
        \( -size "${w}x$h" xc:none -fill white -draw "roundrectangle 0,0 $((w - 1)),$((h - 1)) 10,10" \) \
        -compose DstIn -composite -compose Over \
        -fill none -stroke 'rgba(255,255,255,0.75)' -draw "roundrectangle 1,1 $((w - 2)),$((h - 2)) 9,9" \
        -stroke 'rgba(0,0,0,0.35)' -draw "roundrectangle 0,0 $((w - 1)),$((h - 1)) 10,10" -stroke none \
        -font "$SANS_BOLD" -pointsize 20 -gravity center \
        -fill 'rgba(0,0,0,0.3)' -annotate +1+1 "$7" -fill "$6" -annotate +0+0 "$7" \
        $OUT PNG32:"$1"
}
BLUE_TOP='#7fb3ef'; BLUE_BOTTOM='#1d58b0'
RED_TOP='#f5a296'; RED_BOTTOM='#b8322a'
button button-quit-system.png 140 44 "$RED_TOP" "$RED_BOTTOM" white '退出系统'
button button-begin-login.png 140 44 "$BLUE_TOP" "$BLUE_BOTTOM" white '开始登录'
button button-login.png 140 44 "$BLUE_TOP" "$BLUE_BOTTOM" white '登 录'
button button-exit.png 140 44 "$RED_TOP" "$RED_BOTTOM" white '退 出'
button button-start-exam.png 140 44 "$BLUE_TOP" "$BLUE_BOTTOM" white '开始考试'
button button-reenter.png 140 44 '#ffe08a' '#e8a317' '#3a2600' '重输考号'
button button-start-timing.png 160 44 "$BLUE_TOP" "$BLUE_BOTTOM" white '开始考试并计时'

# A page of the mock examination login, 612x472: a dark-blue band with a round
# emblem and the title, light below. Arguments: file, title, title size, then
# more drawing for the page.
page() {
    file=$1; title=$2; size=$3; shift 3
    convert -size 612x472 gradient:'#f8fbff'-'#d4e3f3' \
        \( -size 612x80 gradient:'#0a2a66'-'#1b4f9e' \
           -font "$SANS_BOLD" -pointsize "$size" -gravity west \
           -fill 'rgba(0,0,0,0.4)' -annotate +94+1 "$title" -fill white -annotate +92+0 "$title" \) \
        -gravity northwest -composite \
        -fill '#d9a520' -draw 'rectangle 0,80 611,82' \
        -fill '#f2c94c' -stroke white -strokewidth 2 -draw 'circle 46,40 46,12' \
        -fill '#1b4f9e' -stroke none -draw 'circle 46,40 46,18' \
        -fill white -draw 'roundrectangle 32,28 60,47 2,2' -draw 'rectangle 43,47 49,52' -draw 'rectangle 37,52 55,54' \
        -fill '#1b4f9e' -draw 'rectangle 35,31 57,44' \
        -stroke '#f2c94c' -strokewidth 2 -fill none -draw 'polyline 39,38 44,42 53,33' -stroke none \
        "$@" $OUT "$file"
}
LABEL='#16356b'

# Start page; the two buttons are drawn where the picture buttons lie on it.
page exam-start.png '全国计算机等级考试 无纸化考试系统' 25 \
    -fill 'rgba(255,255,255,0.6)' -stroke '#b7cbe4' -draw 'roundrectangle 56,150 556,290 14,14' -stroke none \
    -font "$SANS_BOLD" -pointsize 22 -gravity north -fill '#1b4f9e' -annotate +0+104 'duvuduzer' \
    -font "$SERIF_BOLD" -pointsize 28 -gravity north \
    -fill 'rgba(0,0,0,0.15)' -annotate +1+197 '二级 Visual FoxPro 数据库程序设计' \
    -fill "$LABEL" -annotate +0+196 '二级 Visual FoxPro 数据库程序设计' \
    -fill '#d9a520' -draw 'rectangle 206,180 406,181' -draw 'rectangle 206,262 406,263' \
    -gravity northwest button-quit-system.png -geometry +60+396 -composite \
    button-begin-login.png -geometry +412+396 -composite

# Ticket login: the label and the place of the dark-blue input field.
page exam-login.png '考生登录' 26 \
    -fill 'rgba(255,255,255,0.6)' -stroke '#b7cbe4' -draw 'roundrectangle 40,160 572,320 14,14' -stroke none \
    -font "$SANS_BOLD" -pointsize 20 -fill "$LABEL" -annotate +120+195 '准考证号：' \
    -fill '#0000c0' -stroke '#7f9fd8' -draw 'rectangle 236,196 485,225' -stroke none

# Identity confirmation: three labels ending before the fields at x 236.
page exam-confirm.png '考生信息确认' 26 \
    -fill 'rgba(255,255,255,0.6)' -stroke '#b7cbe4' -draw 'roundrectangle 40,124 572,304 14,14' -stroke none \
    -font "$SANS_BOLD" -pointsize 20 -fill "$LABEL" -gravity northeast \
    -annotate +382+149 '准考证号：' -annotate +382+198 '考生姓名：' -annotate +382+246 '身份证号：'

# Notice before the exam; the check box square at (250,372) is left empty.
page exam-notice.png '二级 Visual FoxPro 无纸化考试 考试须知' 23 \
    -fill 'rgba(255,255,255,0.7)' -stroke '#b7cbe4' -draw 'roundrectangle 16,98 596,170 10,10' -stroke none \
    -font "$SANS_BOLD" -pointsize 14 -fill "$LABEL" \
    -annotate +28+108 '考试内容：选择题（40分）  基本操作（18分）  简单应用（24分）  综合应用（18分）' \
    -annotate +28+138 '考试时间：130分钟    剩余时间：130分0秒' \
    -font "$SANS" -pointsize 16 -fill '#202020' \
    -annotate +40+190 '1. 考生只能在本人考生文件夹中作答。' \
    -annotate +40+230 '2. 作答选择题时键盘被封锁，请使用鼠标答题。' \
    -annotate +40+270 '3. 选择题部分只能进入一次，退出后不能再次进入。' \
    -annotate +40+310 '4. 选择题部分不单独计时。' \
    -fill white -stroke '#5a6a80' -strokewidth 1 -draw 'rectangle 250,372 266,388' -stroke none \
    -font "$SANS_BOLD" -fill "$LABEL" -annotate +273+367 '已阅读'

# Exam window: the folder panel, the tab strip and the four tabs.
convert -size 640x34 gradient:'#fbfdff'-'#dde9f6' \
    -fill none -stroke '#9fb6d3' -draw 'rectangle 0,0 639,33' -stroke none \
    -font "$SANS_BOLD" -pointsize 16 -fill "$LABEL" -gravity west -annotate +12+0 '考生文件夹：' \
    $OUT folder-panel.png

convert -size 640x34 gradient:'#eef2f7'-'#c9d3df' \
    -fill '#9aa8b8' -draw 'rectangle 0,33 639,33' \
    -draw 'rectangle 160,6 160,27' -draw 'rectangle 320,6 320,27' -draw 'rectangle 480,6 480,27' \
    -font "$SANS" -pointsize 16 -fill '#3a4656' -gravity center \
    -annotate -240+0 '选择题' -annotate -80+0 '基本操作题' -annotate +80+0 '简单应用题' -annotate +240+0 '综合应用题' \
    $OUT tab-strip.png

tab() {
    convert -size 160x34 xc:none \
        \( -size 160x40 gradient:'#ffffff'-'#bcd5f0' \
           \( -size 160x40 xc:none -fill white -draw 'roundrectangle 1,0 158,39 8,8' \) \
           -alpha set -compose DstIn -composite -compose Over \
           -fill none -stroke '#5b7fae' -draw 'roundrectangle 1,0 158,39 8,8' -stroke none \) \
        -composite -crop 160x34+0+0 +repage \
        -font "$SANS_BOLD" -pointsize 16 -fill "$LABEL" -gravity center -annotate +0+1 "$2" \
        $OUT PNG32:"$1"
}
tab tab-choice.png '选择题'
tab tab-basic.png '基本操作题'
tab tab-simple.png '简单应用题'
tab tab-comprehensive.png '综合应用题'

# Choice paper: back and forward (a green disc with an arrow and words with a
# black outline drawn under the fill) and the cyan save bar.
convert -size 95x31 xc:none \
    -fill '#2e9e3e' -stroke '#1b6e27' -strokewidth 1 -draw 'circle 15,15 15,1' \
    -fill white -stroke none -draw 'polygon 7,15 15,8 15,12 23,12 23,18 15,18 15,22' \
    -font "$SANS_BOLD" -pointsize 20 -gravity west \
    -fill black -stroke black -strokewidth 2 -annotate +33+0 '上一题' \
    -fill '#ffd84a' -stroke none -annotate +33+0 '上一题' \
    $OUT PNG32:paper-back.png

convert -size 94x34 xc:none \
    -fill '#2e9e3e' -stroke '#1b6e27' -strokewidth 1 -draw 'circle 78,17 78,2' \
    -fill white -stroke none -draw 'polygon 87,17 79,10 79,14 70,14 70,20 79,20 79,24' \
    -font "$SANS_BOLD" -pointsize 20 -gravity west \
    -fill black -stroke black -strokewidth 2 -annotate +1+0 '下一题' \
    -fill '#ffd84a' -stroke none -annotate +1+0 '下一题' \
    $OUT PNG32:paper-forward.png

convert -size 97x33 gradient:'#b8f4fa'-'#1fb5c8' -alpha set \
    \( -size 97x33 xc:none -fill white -draw 'roundrectangle 0,0 96,32 8,8' \) \
    -compose DstIn -composite -compose Over \
    -fill none -stroke '#0f8696' -draw 'roundrectangle 0,0 96,32 8,8' -stroke none \
    -font "$SANS_BOLD" -pointsize 16 -fill '#0b2f45' -gravity center -annotate +0+0 '保存并退出' \
    $OUT PNG32:paper-save-exit.png

# A ruled sheet, as a table's printout: arguments are the file, width, height,
# row height, font size, then the column widths; the rows come on standard
# input, their cells separated by "|". A row of one cell spans the sheet; a row
# beginning with "*" is drawn in bold.
SONG=$(font AR-PL-UMing-CN /usr/share/fonts/truetype/arphic/uming.ttc)
sheet() {
    file=$1; w=$2; h=$3; rh=$4; size=$5; shift 5
    cols="$*"
    total=0
    for c in $cols; do total=$((total + c)); done
    mvg="fill none stroke black stroke-width 1"
    y=0
    while IFS= read -r row; do
        face=$SONG
        case $row in \**) face=$SANS_BOLD; row=${row#\*} ;; esac
        ty=$((y + (rh - size) / 2 - 1))
        case $row in
        *\|*)
            x=0
            for c in $cols; do
                cell=${row%%|*}
                row=${row#*|}
                mvg="$mvg
fill none stroke black rectangle $x,$y $((x + c)),$((y + rh))
stroke none fill black font '$face' font-size $size gravity North text $((x + c / 2 - w / 2)),$ty '$cell'"
                x=$((x + c))
            done ;;
        *)
            mvg="$mvg
fill none stroke black rectangle 0,$y $total,$((y + rh))
stroke none fill black font '$face' font-size $size gravity North text $((total / 2 - w / 2)),$ty '$row'" ;;
        esac
        y=$((y + rh))
    done
    convert -size "${w}x$h" xc:white -draw "$mvg" $OUT "$file"
}

# The four tables of the query tasks, each with its structure and its content.
sheet sheet-staff.png 385 227 22 14 128 128 128 <<'ROWS'
*职工表
表结构
仓库号 c(3)|职工号 c(2)|工资 n(4)
表内容
仓库号|职工号|工资
WH2|E1|1220
WH1|E3|1210
WH2|E4|1250
WH3|E6|1230
WH1|E7|1250
ROWS

sheet sheet-warehouses.png 359 206 22 14 119 120 119 <<'ROWS'
*仓库表
表结构
仓库号 c(3)|城市 c(4)|面积 n(3)
表内容
仓库号|城市|面积
WH1|北京|370
WH2|上海|500
WH3|广州|200
WH4|武汉|400
ROWS

sheet sheet-orders.png 586 297 22 14 146 146 146 146 <<'ROWS'
*订购单表
表结构
职工号 c(2)|供应商号 c(2)|订购单号 c(4)|订购日期 d
表内容
职工号|供应商号|订购单号|订购日期
E3|S7|OR67|2007/06/23
E1|S4|OR73|2007/07/28
E7|S4|OR76|2007/05/25
E6|Null|OR77|Null
E3|S4|OR79|2007/06/13
E1|Null|OR80|Null
E3|Null|OR90|Null
E3|S3|OR91|2007/07/13
ROWS

sheet sheet-suppliers.png 467 213 23 14 140 187 139 <<'ROWS'
*供应商表
表结构
供应商号 c(2)|供应商名 c(12)|地址 c(4)
表内容
供应商号|供应商名|地址
S3|鑫茂电子厂|西安
S4|远航器材公司|北京
S6|泰和电器厂|郑州
S7|佳禾电子公司|北京
ROWS

# The two tables of the table-building task: name, field names, records.
sheet sheet-scores.png 217 320 21 13 80 60 76 <<'ROWS'
*学生成绩
姓名|成绩|是否合格
王晓林|85|.T.
李明轩|72|.T.
张雨桐|91|.T.
刘子航|56|.F.
陈思远|68|.T.
杨欣怡|95|.T.
赵嘉豪|47|.F.
黄诗涵|88|.T.
周博文|63|.T.
吴佳琪|79|.T.
徐浩然|58|.F.
孙梦瑶|82|.T.
马骏驰|70|.T.
ROWS

sheet sheet-students.png 289 296 19 13 80 50 50 108 <<'ROWS'
*学生资料
姓名|性别|年龄|班级
王晓林|男|19|计算机01
李明轩|男|20|计算机01
张雨桐|女|19|计算机01
刘子航|男|21|计算机01
陈思远|男|20|计算机01
杨欣怡|女|18|计算机01
赵嘉豪|男|19|计算机02
黄诗涵|女|20|计算机02
周博文|男|19|计算机02
吴佳琪|女|20|计算机02
徐浩然|男|21|计算机02
孙梦瑶|女|19|计算机02
马骏驰|男|20|计算机02
ROWS

# Sample sheets of the form and menu tasks: pictures of the finished samples in
# the look of the classic desktop. The helpers below print drawing commands.
FACE="$SANS"
# A raised window frame with its title bar: x, y, width, height, title.
window() {
    x=$1; y=$2; r=$(($1 + $3 - 1)); b=$(($2 + $4 - 1))
    cat <<MVG
stroke none fill '#d4d0c8' rectangle $x,$y $r,$b
fill none stroke white line $x,$y $r,$y line $x,$y $x,$b
stroke '#404040' line $x,$b $r,$b line $r,$y $r,$b
stroke none fill '#0a246a' rectangle $((x + 3)),$((y + 3)) $((r - 3)),$((y + 20))
fill '#3a6ea5' rectangle $(((x + r) / 2)),$((y + 3)) $((r - 3)),$((y + 20))
fill white font '$SANS_BOLD' font-size 12 gravity NorthWest text $((x + 8)),$((y + 5)) '$5'
fill '#d4d0c8' stroke '#404040' rectangle $((r - 20)),$((y + 5)) $((r - 6)),$((y + 18))
stroke black line $((r - 17)),$((y + 8)) $((r - 9)),$((y + 15)) line $((r - 9)),$((y + 8)) $((r - 17)),$((y + 15))
MVG
}
# Words in the user interface face: x, y, size, colour, words.
words() {
    echo "stroke none fill '$4' font '$FACE' font-size $3 gravity NorthWest text $1,$2 '$5'"
}
# A sunken box: x, y, width, height, fill.
sunken() {
    r=$(($1 + $3 - 1)); b=$(($2 + $4 - 1))
    cat <<MVG
stroke none fill '$5' rectangle $1,$2 $r,$b
fill none stroke '#808080' line $1,$2 $r,$2 line $1,$2 $1,$b
stroke white line $1,$b $r,$b line $r,$2 $r,$b
MVG
}
# A push button: x, y, width, height, caption; a sixth argument draws the default frame.
pushButton() {
    r=$(($1 + $3 - 1)); b=$(($2 + $4 - 1))
    cat <<MVG
stroke none fill '#d4d0c8' rectangle $1,$2 $r,$b
fill none stroke white line $1,$2 $r,$2 line $1,$2 $1,$b
stroke '#404040' line $1,$b $r,$b line $r,$2 $r,$b
MVG
    [ $# -gt 5 ] && echo "fill none stroke black rectangle $(($1 - 1)),$(($2 - 1)) $((r + 1)),$((b + 1))"
    echo "stroke none fill black font '$FACE' font-size 12 gravity North text $((($1 + r) / 2 - PW / 2)),$(($2 + ($4 - 12) / 2 - 2)) '$5'"
}
# The main window of Visual FoxPro: width, height.
mainWindow() {
    window 0 0 "$1" "$2" 'Visual FoxPro'
    x=8
    for m in '文件(F)' '编辑(E)' '显示(V)' '格式(O)' '工具(T)' '程序(P)' '窗口(W)' '帮助(H)'; do
        words $x 26 12 black "$m"
        x=$((x + 52))
    done
    echo "stroke '#808080' line 3,43 $(($1 - 4)),43 stroke white line 3,44 $(($1 - 4)),44"
    x=8
    for i in 1 2 3 4 5 6 7 8 9 10 11; do
        echo "stroke '#808080' fill '#e8e6e0' rectangle $x,48 $((x + 17)),65"
        x=$((x + 23))
    done
    sunken 3 71 $(($1 - 6)) $(($2 - 95)) white
    sunken 3 $(($2 - 22)) $(($1 - 6)) 19 '#d4d0c8'
}
# A dotted design grid: x, y, width, height.
grid() {
    gx=$1
    while [ $gx -lt $(($1 + $3)) ]; do
        gy=$2
        while [ $gy -lt $(($2 + $4)) ]; do
            echo "stroke none fill '#808080' point $gx,$gy"
            gy=$((gy + 12))
        done
        gx=$((gx + 12))
    done
}
picture() {
    file=$1; PW=$2; ph=$3; shift 3
    convert -size "${PW}x$ph" xc:'#3a6ea5' -draw "$*" $OUT "$file"
}

# The login form running in the main window (Form31: 451 x 368).
PW=451
picture sample-login.png 451 368 "$(mainWindow 451 368)
$(window 70 100 290 200 '用户登录')
$(words 100 152 14 black '用户名')
$(sunken 170 148 150 24 white)
$(words 176 152 14 black 'abc')
$(words 100 196 14 black '口  令')
$(sunken 170 192 150 24 white)
$(words 176 197 14 black '****')
$(pushButton 172 240 80 30 '确认' default)"

# The form designer with the date and time form (Form32: 419 x 406).
PW=419
picture sample-date-time.png 419 406 "$(window 0 0 419 406 '表单设计器 - 日期时间.scx')
$(sunken 4 25 411 377 '#808080')
$(window 14 36 330 220 'Form1')
$(grid 24 66 312 182)
$(pushButton 40 96 110 34 '日期/时间')
$(sunken 180 100 130 26 white)
$(words 186 105 12 black 'Text1')"

# The form designer with the three labels (Form33: 497 x 417).
PW=497
picture sample-labels.png 497 417 "$(window 0 0 497 417 '表单设计器 - 交换标题.scx')
$(sunken 4 25 489 388 '#808080')
$(window 14 36 400 300 'Form1')
$(grid 24 66 382 262)
$(words 150 100 16 black '标签一')
$(words 150 170 16 black '标签二')
$(words 150 240 16 black '标签三')"

# A whole screen: a top-level form with its own menu bar, the first pull-down open (Form34).
PW=1024
picture sample-form-menu.png 1024 768 "$(window 16 16 340 220 '顶层表单')
$(words 28 42 12 black '文件(F)')
$(words 88 42 12 black '帮助(H)')
stroke '#808080' line 19,60 352,60
stroke none fill '#0a246a' rectangle 24,40 76,58
$(words 28 42 12 white '文件(F)')
$(window 24 59 110 58 '')
stroke none fill '#d4d0c8' rectangle 27,62 130,113
stroke none fill '#0a246a' rectangle 28,64 129,84
$(words 40 66 12 white '打开(O)')
$(words 40 90 12 black '关闭(C)')
stroke none fill '#d4d0c8' rectangle 0,738 1023,767
stroke white line 0,738 1023,738
$(pushButton 4 742 60 22 '开始')"

# A whole screen: the main window with a form whose shortcut menu is open (Form35).
picture sample-shortcut-menu.png 1024 768 "$(mainWindow 1024 740)
$(window 20 84 330 200 '快捷菜单练习')
$(window 140 140 150 104 '')
stroke none fill '#d4d0c8' rectangle 143,143 286,240
stroke none fill '#0a246a' rectangle 144,145 285,165
$(words 152 147 12 white '日期(D)')
$(words 230 147 12 white 'Ctrl+D')
$(words 152 171 12 black '时间(T)')
stroke '#808080' line 146,193 283,193 stroke white line 146,194 283,194
$(words 152 198 12 black '放大')
$(words 152 220 12 black '缩小')
stroke none fill '#d4d0c8' rectangle 0,738 1023,767
stroke white line 0,738 1023,738
$(pushButton 4 742 60 22 '开始')"
