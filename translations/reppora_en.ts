<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ColourAid</name>
    <message>
        <source>%1 がよみこめません。</source>
        <translation>Cannot read %1.</translation>
    </message>
</context>
<context>
    <name>ControlsDialog</name>
    <message>
        <source>キー設定</source>
        <translation>Keys and controls</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>ゲームパッド</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Esc でもおやすみ。十字キーは左スティックでも。</source>
        <translation>Esc pauses too. The d-pad is the left stick too.</translation>
    </message>
    <message>
        <source>はじめの設定にもどす</source>
        <translation>Back to the defaults</translation>
    </message>
    <message>
        <source>とじる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>キーをおしてね…</source>
        <translation>Press a key…</translation>
    </message>
    <message>
        <source>ボタンをおしてね…</source>
        <translation>Press a button…</translation>
    </message>
    <message>
        <source>そのキーはつかえません。</source>
        <translation>That key cannot be used.</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>プレイヤー1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>プレイヤー2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>%1の</source>
        <translation>%1&apos;s </translation>
    </message>
    <message>
        <source>「%1」はもう%2「%3」につかっています。</source>
        <translation>“%1” is already used for %2“%3”.</translation>
    </message>
</context>
<context>
    <name>ControlsMenu</name>
    <message>
        <source>キー設定…(&amp;K)</source>
        <translation>&amp;Keys and controls…</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>れっぽら  ポルタン</source>
        <translation>Reppora  Portan</translation>
    </message>
    <message>
        <source>申し訳ありません。ポルタン.datファイルを修正いたします。 </source>
        <translation>Sorry! The file ポルタン.dat will be repaired. </translation>
    </message>
    <message>
        <source>ポルタン.datを保存できませんでした。</source>
        <translation>Could not save ポルタン.dat.</translation>
    </message>
    <message>
        <source>リプレイを保存できませんでした。</source>
        <translation>Could not save the replay.</translation>
    </message>
    <message>
        <source>設定をreppora.iniにのこせません。</source>
        <translation>The settings cannot be kept in reppora.ini.</translation>
    </message>
    <message>
        <source>%1位の記録にはリプレイがありません。</source>
        <translation>Rank %1 has no replay.</translation>
    </message>
    <message>
        <source>このリプレイは見られません。</source>
        <translation>This replay cannot be watched.</translation>
    </message>
    <message>
        <source>このリプレイは記録どおりに再生できませんでした。</source>
        <translation>This replay did not play back as it was recorded.</translation>
    </message>
    <message>
        <source>おんがく(&amp;M)</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>おんがく</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>たいせんの記録を読めないので、保存しません。</source>
        <translation>The match tally cannot be read, so it will not be saved.</translation>
    </message>
    <message>
        <source>たいせんの記録を保存できませんでした。</source>
        <translation>Could not save the match tally.</translation>
    </message>
    <message>
        <source>コンピュータどうしのたいせんは、ウィンドウでは見られません。</source>
        <translation>A match of two computers cannot be watched in the window.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>名前をいれてね</source>
        <translation>Enter your name!</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ひとりで</source>
        <translation>On your own</translation>
    </message>
    <message>
        <source>コンピュータとたいせん</source>
        <translation>Against the computer</translation>
    </message>
    <message>
        <source>よわい</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>つよい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>ふたりでたいせん</source>
        <translation>Two players</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>ワークエラーです</source>
        <translation>Work error.</translation>
    </message>
    <message>
        <source>サーチエラーです</source>
        <translation>Search error.</translation>
    </message>
    <message>
        <source>ポルタン
がんばって～！</source>
        <translation>Portan!
Go for it~!</translation>
    </message>
    <message>
        <source>ポルタン
明けまして
おめでと！</source>
        <translation>Portan!
Happy New
Year!</translation>
    </message>
    <message>
        <source>くぬも
早く
大人になりたいな</source>
        <translation>Kunu wants
to grow up
soon, too</translation>
    </message>
    <message>
        <source>ポルタン
みかん食べよ！
</source>
        <translation>Portan!
Let&apos;s eat
tangerines!</translation>
    </message>
    <message>
        <source>ポルタンに
チョコレート！
</source>
        <translation>Chocolate
for Portan!</translation>
    </message>
    <message>
        <source>ポルタン
雪だよ！
</source>
        <translation>Portan!
It&apos;s snowing!</translation>
    </message>
    <message>
        <source>わーい
おひなさま
 おひなさま！</source>
        <translation>Yay!
Dolls&apos; Day,
 Dolls&apos; Day!</translation>
    </message>
    <message>
        <source>ポルタン
寒いね～！
</source>
        <translation>Portan,
it&apos;s cold~!</translation>
    </message>
    <message>
        <source>くぬ
ポルタンのこと
嫌いだよ！</source>
        <translation>Kunu
hates Portan!
(April fool~)</translation>
    </message>
    <message>
        <source>ポルタン
お花見いこ～よ！
</source>
        <translation>Portan!
Let&apos;s go see
the blossoms~!</translation>
    </message>
    <message>
        <source>かぶと
 かぶと！
</source>
        <translation>Helmets,
 helmets!</translation>
    </message>
    <message>
        <source>ポルタン
お散歩いこ！
</source>
        <translation>Portan!
Let&apos;s go
for a walk!</translation>
    </message>
    <message>
        <source>最近
雨が多いね～！
</source>
        <translation>So much rain
lately~!</translation>
    </message>
    <message>
        <source>くぬの
お願いが
叶いますように</source>
        <translation>I hope
Kunu&apos;s wish
comes true</translation>
    </message>
    <message>
        <source>ポルタン
あついね
</source>
        <translation>Portan,
it&apos;s hot</translation>
    </message>
    <message>
        <source>ポルタン
山にいこうね！
</source>
        <translation>Portan, let&apos;s
go to the
mountains!</translation>
    </message>
    <message>
        <source>ポルタン
スイカ
 スイカ！</source>
        <translation>Portan!
Watermelon,
 watermelon!</translation>
    </message>
    <message>
        <source>くぬ
なつバテ
</source>
        <translation>Kunu&apos;s worn
out by summer</translation>
    </message>
    <message>
        <source>ポルタン！
花火
きれいね</source>
        <translation>Portan!
The fireworks
are so pretty</translation>
    </message>
    <message>
        <source>ポルタン
海に行こ！
</source>
        <translation>Portan!
Let&apos;s go to
the sea!</translation>
    </message>
    <message>
        <source>お月様
きれいね～
</source>
        <translation>The moon is
so pretty~</translation>
    </message>
    <message>
        <source>ポルタン
なつももう
終わりだね</source>
        <translation>Portan,
summer&apos;s
almost over</translation>
    </message>
    <message>
        <source>ポルタン
だんだんさむく
なってきたね</source>
        <translation>Portan,
it&apos;s getting
colder</translation>
    </message>
    <message>
        <source>もう
あきだね
</source>
        <translation>It&apos;s autumn
already</translation>
    </message>
    <message>
        <source>ポルタン
みて もみじ
</source>
        <translation>Portan, look!
Red leaves!</translation>
    </message>
    <message>
        <source>今日は
ピーナッツの日
なんだって</source>
        <translation>They say
today is
Peanut Day</translation>
    </message>
    <message>
        <source>くぬも
冬服だよ
</source>
        <translation>Kunu&apos;s in
winter clothes
too</translation>
    </message>
    <message>
        <source>冬の足音が
聞こえてきます
</source>
        <translation>I can hear
winter&apos;s
footsteps</translation>
    </message>
    <message>
        <source>ポルタン
サンタ、サンタ
</source>
        <translation>Portan!
Santa, Santa!</translation>
    </message>
    <message>
        <source>今年も終わりと
思うと少し
さびしいね</source>
        <translation>The year&apos;s
ending... it&apos;s
a little sad</translation>
    </message>
    <message>
        <source>師走だね

</source>
        <translation>December&apos;s
so busy!</translation>
    </message>
    <message>
        <source>れっぽら！
 れっぽら！
  ポルタン！</source>
        <translation>Reppora!
 Reppora!
  Portan!</translation>
    </message>
    <message>
        <source>フレ！フレ！
ポルタン！</source>
        <translation>Go! Go!
Portan!</translation>
    </message>
    <message>
        <source>ポルタン！
それ！ ポルタン！</source>
        <translation>Portan!
Go, Portan, go!</translation>
    </message>
    <message>
        <source>ポルタン！
いつもありがと！</source>
        <translation>Portan!
Thanks for
everything!</translation>
    </message>
    <message>
        <source>ガンバ！
 ガンバ！</source>
        <translation>Go for it!
 Go for it!</translation>
    </message>
    <message>
        <source>ポルタン！
ガンバ！</source>
        <translation>Portan!
Go for it!</translation>
    </message>
    <message>
        <source>くぬ
たのしい！</source>
        <translation>Kunu&apos;s
having fun!</translation>
    </message>
    <message>
        <source>くぬ
しあわせ！</source>
        <translation>Kunu&apos;s
so happy!</translation>
    </message>
    <message>
        <source>くぬ
しあわせ</source>
        <translation>Kunu&apos;s
happy</translation>
    </message>
    <message>
        <source>はりきって
いこう！</source>
        <translation>Let&apos;s give it
our all!</translation>
    </message>
    <message>
        <source>ポルタン
そこそこ！</source>
        <translation>Portan,
not bad!</translation>
    </message>
    <message>
        <source>ポルタン
いい調子！</source>
        <translation>Portan,
going great!</translation>
    </message>
    <message>
        <source>ポルタン
大好き！</source>
        <translation>Portan,
I love you!</translation>
    </message>
    <message>
        <source>くぬのこと
好き？</source>
        <translation>Do you
like Kunu?</translation>
    </message>
    <message>
        <source>くぬ
応援するね</source>
        <translation>Kunu&apos;s
cheering
for you</translation>
    </message>
    <message>
        <source>くぬね
 くぬね</source>
        <translation>Kunu...
 Kunu...</translation>
    </message>
    <message>
        <source>ポルタン
ガッツでね</source>
        <translation>Portan,
show some guts!</translation>
    </message>
    <message>
        <source>くぬ
うれしい！</source>
        <translation>Kunu&apos;s
glad!</translation>
    </message>
    <message>
        <source>くぬ
うれしいよ</source>
        <translation>Kunu&apos;s
so glad</translation>
    </message>
    <message>
        <source>くぬ あのね
</source>
        <translation>Kunu... um,
you know...</translation>
    </message>
    <message>
        <source>れっぽら
ポルタン</source>
        <translation>Reppora
Portan</translation>
    </message>
    <message>
        <source>ポルタン！
がんばって～！</source>
        <translation>Portan!
Hang in there~!</translation>
    </message>
    <message>
        <source>どんまい！
どんまい！</source>
        <translation>Never mind!
Never mind!</translation>
    </message>
    <message>
        <source>ポルタン
大丈夫？</source>
        <translation>Portan,
are you OK?</translation>
    </message>
    <message>
        <source>負けるな！
負けるな！</source>
        <translation>Don&apos;t give up!
Don&apos;t give up!</translation>
    </message>
    <message>
        <source>だめ！だめ～！
</source>
        <translation>No! No~!</translation>
    </message>
    <message>
        <source>ガンバ！
</source>
        <translation>Go for it!</translation>
    </message>
    <message>
        <source>すご～い！
</source>
        <translation>Amazi~ng!</translation>
    </message>
    <message>
        <source>やるね！
</source>
        <translation>Nice one!</translation>
    </message>
    <message>
        <source>ポルタン
 すてき！</source>
        <translation>Portan,
 wonderful!</translation>
    </message>
    <message>
        <source>ポルタン
最高！</source>
        <translation>Portan,
you&apos;re the best!</translation>
    </message>
    <message>
        <source>くぬ
かんげき！</source>
        <translation>Kunu&apos;s
so moved!</translation>
    </message>
    <message>
        <source>レベル５だよ～！
</source>
        <translation>It&apos;s level 5~!</translation>
    </message>
    <message>
        <source>ポルタン
レベル１０クリア</source>
        <translation>Portan,
level 10 clear!</translation>
    </message>
    <message>
        <source>レベル２０クリア
すごーい!</source>
        <translation>Level 20 clear!
Amazing!</translation>
    </message>
    <message>
        <source>ポルタン！
レベル３０！３０</source>
        <translation>Portan!
Level 30! 30!</translation>
    </message>
    <message>
        <source>ポルタン
ありがと</source>
        <translation>Portan,
thank you</translation>
    </message>
    <message>
        <source>ポルタン
うれしい！</source>
        <translation>Portan,
I&apos;m so happy!</translation>
    </message>
    <message>
        <source>こんな わたしを
愛してくれて
ありがとう</source>
        <translation>Thank you for
loving someone
like me</translation>
    </message>
    <message>
        <source>ポルタン
大好き</source>
        <translation>Portan,
I love you</translation>
    </message>
    <message>
        <source>くぬだけでなく
他のひとも
大切にしてあげて</source>
        <translation>Be kind to
others too,
not just Kunu</translation>
    </message>
    <message>
        <source>うぇ～ん！
ポルタ～ン！</source>
        <translation>Waaah!
Porta~n!</translation>
    </message>
    <message>
        <source>ゆっくり休んでね
ポルタン</source>
        <translation>Rest well,
Portan</translation>
    </message>
    <message>
        <source>ポルタン
しょうぶだよ！</source>
        <translation>Portan,
it&apos;s a match!</translation>
    </message>
    <message>
        <source>くぬ
まけないよ～！</source>
        <translation>Kunu won&apos;t
lose~!</translation>
    </message>
    <message>
        <source>ポルタン
てかげんしてね</source>
        <translation>Portan,
go easy on me</translation>
    </message>
    <message>
        <source>えいっ！
</source>
        <translation>Hyah!</translation>
    </message>
    <message>
        <source>くぬの
れんさだよ！</source>
        <translation>Kunu&apos;s
chain!</translation>
    </message>
    <message>
        <source>えへへ
くぬ すごい？</source>
        <translation>Hehe, is
Kunu good?</translation>
    </message>
    <message>
        <source>くぬ
ぜっこうちょう！</source>
        <translation>Kunu&apos;s
on fire!</translation>
    </message>
    <message>
        <source>くぬの
ひっさつわざ！</source>
        <translation>Kunu&apos;s
special move!</translation>
    </message>
    <message>
        <source>ポルタン
やるね！</source>
        <translation>Portan,
nice one!</translation>
    </message>
    <message>
        <source>わわっ
れんさだ～！</source>
        <translation>Whoa!
A chain~!</translation>
    </message>
    <message>
        <source>ポルタン
すごすぎ～！</source>
        <translation>Portan,
too good~!</translation>
    </message>
    <message>
        <source>そんなの
ずるい～！</source>
        <translation>That&apos;s
not fair~!</translation>
    </message>
    <message>
        <source>ポルタン
てかげんして～</source>
        <translation>Portan,
go easy~</translation>
    </message>
    <message>
        <source>おじゃま
いくよ～！</source>
        <translation>Here come
the stones~!</translation>
    </message>
    <message>
        <source>ポルタンに
プレゼント！</source>
        <translation>A present
for Portan!</translation>
    </message>
    <message>
        <source>それっ！
 それっ！</source>
        <translation>Take that!
 Take that!</translation>
    </message>
    <message>
        <source>きゃっ！
ふってきた～！</source>
        <translation>Eek! Here
they come~!</translation>
    </message>
    <message>
        <source>ポルタン
いじわる～！</source>
        <translation>Portan,
you meanie~!</translation>
    </message>
    <message>
        <source>うう～
おもたいよ～</source>
        <translation>Ugh~
so heavy~</translation>
    </message>
    <message>
        <source>あわわ
いっぱいだよ～</source>
        <translation>Eep!
It&apos;s so full~</translation>
    </message>
    <message>
        <source>くぬ
ピンチ！</source>
        <translation>Kunu&apos;s
in trouble!</translation>
    </message>
    <message>
        <source>たすけて～！
</source>
        <translation>Help me~!</translation>
    </message>
    <message>
        <source>くぬの
かちかな？</source>
        <translation>Is Kunu
winning?</translation>
    </message>
    <message>
        <source>ポルタン
あきらめないで！</source>
        <translation>Portan,
don&apos;t give up!</translation>
    </message>
    <message>
        <source>やった～！
くぬの かち！</source>
        <translation>Yay~!
Kunu wins!</translation>
    </message>
    <message>
        <source>えへへ
またあそぼ！</source>
        <translation>Hehe, let&apos;s
play again!</translation>
    </message>
    <message>
        <source>うぇ～ん！
まけちゃった～</source>
        <translation>Waaah!
Kunu lost~</translation>
    </message>
    <message>
        <source>ポルタン
つよいね！</source>
        <translation>Portan,
you&apos;re strong!</translation>
    </message>
    <message>
        <source>ひきわけ
だね！</source>
        <translation>It&apos;s a
draw!</translation>
    </message>
    <message>
        <source>もういっかい
しょうぶ！</source>
        <translation>One more
match!</translation>
    </message>
    <message>
        <source>愛情</source>
        <translation>Love</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>次の</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>ポルタンとの思い出</source>
        <translation>Memories with Portan</translation>
    </message>
    <message>
        <source>スペースキーを押してね</source>
        <translation>Press the space key!</translation>
    </message>
    <message>
        <source>かち</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>ひきわけ</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>かち！</source>
        <translation>Win!</translation>
    </message>
    <message>
        <source>まけ</source>
        <translation>Lose</translation>
    </message>
    <message>
        <source>ポルタン！ベスト１０に入ったよ！</source>
        <translation>Portan! You made the top ten!</translation>
    </message>
    <message>
        <source>ポルタン！1番よ！だーい好き！</source>
        <translation>Portan! Number 1! Love you!</translation>
    </message>
    <message>
        <source>ポルタン！２番！おしーい！</source>
        <translation>Portan! Number 2! So close!</translation>
    </message>
    <message>
        <source>ポルタン！３番！くぬ感激! </source>
        <translation>Portan! No. 3! Kunu&apos;s thrilled! </translation>
    </message>
    <message>
        <source>ポルタン！４番！すごーい！</source>
        <translation>Portan! Number 4! Amazing!</translation>
    </message>
    <message>
        <source>ポルタン！５番！うれしいよ！</source>
        <translation>Portan! Number 5! I&apos;m so happy!</translation>
    </message>
    <message>
        <source>ポルタン！６番だって！おめでと！</source>
        <translation>Portan! Number 6! Congrats!</translation>
    </message>
    <message>
        <source>ポルタン！７番！がんばったね！</source>
        <translation>Portan! No. 7! You did great!</translation>
    </message>
    <message>
        <source>ポルタン！８番いい線いってる～！</source>
        <translation>Portan! No. 8! Not bad at all~!</translation>
    </message>
    <message>
        <source>ポルタン！９番！大満足！</source>
        <translation>Portan! No. 9! So satisfied!</translation>
    </message>
    <message>
        <source>ポルタン！入れてよかったね！</source>
        <translation>Portan! So glad you made it!</translation>
    </message>
    <message>
        <source>スペース</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>テンキー Enter</source>
        <translation>Keypad Enter</translation>
    </message>
    <message>
        <source>十字キー ←</source>
        <translation>D-pad ←</translation>
    </message>
    <message>
        <source>十字キー →</source>
        <translation>D-pad →</translation>
    </message>
    <message>
        <source>十字キー ↑</source>
        <translation>D-pad ↑</translation>
    </message>
    <message>
        <source>十字キー ↓</source>
        <translation>D-pad ↓</translation>
    </message>
    <message>
        <source>下のボタン (A)</source>
        <translation>South button (A)</translation>
    </message>
    <message>
        <source>右のボタン (B)</source>
        <translation>East button (B)</translation>
    </message>
    <message>
        <source>左のボタン (X)</source>
        <translation>West button (X)</translation>
    </message>
    <message>
        <source>上のボタン (Y)</source>
        <translation>North button (Y)</translation>
    </message>
    <message>
        <source>左スティック押しこみ</source>
        <translation>Left stick press</translation>
    </message>
    <message>
        <source>右スティック押しこみ</source>
        <translation>Right stick press</translation>
    </message>
    <message>
        <source>左へうごかす</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>右へうごかす</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>はやく落とす</source>
        <translation>Drop faster</translation>
    </message>
    <message>
        <source>まわす</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>おやすみ</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>あそぶ</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>タスクエラー</source>
        <translation>Task error.</translation>
    </message>
    <message>
        <source>よわい</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>つよい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>まわす：もういっかい</source>
        <translation>Turn: once more</translation>
    </message>
    <message>
        <source>おやすみ：タイトルへ</source>
        <translation>Pause: to the title</translation>
    </message>
    <message>
        <source>これまで</source>
        <translation>Won-lost-drew</translation>
    </message>
    <message>
        <source>%1かち %2まけ %3わけ</source>
        <translation>%1-%2-%3</translation>
    </message>
    <message>
        <source>プレイヤー１</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>ポルタン</source>
        <translation>Portan</translation>
    </message>
    <message>
        <source>プレイヤー２</source>
        <translation>Player 2</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>れっぽら  ポルタン
Reppora %1

落ちものパズルゲーム。
ライセンス: MIT License</source>
        <translation>Reppora  Portan
Reppora %1

A falling-piece puzzle game.
Licence: MIT License</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>あそびかた(&amp;P)</source>
        <translation>How to &amp;play</translation>
    </message>
    <message>
        <source>このゲームについて(&amp;A)</source>
        <translation>&amp;About this game</translation>
    </message>
    <message>
        <source>あそびかた</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>このゲームについて</source>
        <translation>About this game</translation>
    </message>
    <message>
        <source>左へうごかす</source>
        <translation>move left</translation>
    </message>
    <message>
        <source>右へうごかす</source>
        <translation>move right</translation>
    </message>
    <message>
        <source>はやく落とす</source>
        <translation>drop faster</translation>
    </message>
    <message>
        <source>まわす／ゲームをはじめる</source>
        <translation>turn / start a game</translation>
    </message>
    <message>
        <source>おやすみ（一時停止）とあそぶ（再開）</source>
        <translation>pause and play on</translation>
    </message>
    <message>
        <source>ふたつ組のピースが落ちてきます。動かして、まわして、積みましょう。
同じ色のピースがくっつくと消え、続けて消えると連鎖で点が増えます。
出てきたピースが一段も落ちずに止まるとゲームオーバーです。
</source>
        <translation>Pairs of pieces fall down. Move them, turn them and stack them.
Pieces of the same colour vanish when they touch; more vanishing in a row make a chain, worth more.
The game is over when a new pair stops without falling a single row.
</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>ゲームパッド（十字キーは左スティックでも）</source>
        <translation>Gamepad (the d-pad is the left stick too)</translation>
    </message>
    <message>
        <source>  F11&#x3000;フルスクリーン</source>
        <translation>  F11   fullscreen</translation>
    </message>
    <message>
        <source>  Alt と下線の字&#x3000;メニューをひらく</source>
        <translation>  Alt and the underlined letter   open a menu</translation>
    </message>
    <message>
        <source>  %1&#x3000;メニューをひらく（ゲーム中でないとき）</source>
        <translation>  %1   open the menus (when no game is being played)</translation>
    </message>
    <message>
        <source>  十字キー・%1・%2&#x3000;メニューでえらぶ・決める・もどる</source>
        <translation>  D-pad, %1, %2   choose, confirm and go back in the menus</translation>
    </message>
    <message>
        <source>愛情は点数、レベルは消したピース10個ごとにひとつ上がります。</source>
        <translation>Love is your score; the level goes up for every 10 pieces cleared.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>  %1&#x3000;%2</source>
        <translation>  %1   %2</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語 (Language)(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>データのフォルダーがほかのプログラムに使われていて、はじめられません。</source>
        <translation>The data folder is in use by another program; the game cannot start.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>画像ファイル %1 を読み込めません。</source>
        <translation>Cannot read the picture file %1.</translation>
    </message>
    <message>
        <source>画像ファイル %1 の大きさが %2 x %3 ではありません。</source>
        <translation>The picture file %1 is not %2 x %3 in size.</translation>
    </message>
</context>
<context>
    <name>RecordMenu</name>
    <message>
        <source>%1位  %2  %3</source>
        <translation>No. %1  %2  %3</translation>
    </message>
    <message>
        <source>記録(&amp;R)</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>リプレイを保存</source>
        <translation>Save a replay</translation>
    </message>
    <message>
        <source>リプレイファイルを見る…</source>
        <translation>Watch a replay file…</translation>
    </message>
    <message>
        <source>さいごのたいせん</source>
        <translation>The last match</translation>
    </message>
</context>
<context>
    <name>ReplayFileDialog</name>
    <message>
        <source>リプレイファイルを見る</source>
        <translation>Watch a replay file</translation>
    </message>
    <message>
        <source>リプレイを保存</source>
        <translation>Save the replay</translation>
    </message>
</context>
<context>
    <name>ReplayMark</name>
    <message>
        <source>リプレイ</source>
        <translation>Replay</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>画面いっぱい(&amp;S)</source>
        <translation>&amp;Stretch over the window</translation>
    </message>
    <message>
        <source>形をたもつ(&amp;A)</source>
        <translation>Keep the &amp;aspect</translation>
    </message>
    <message>
        <source>整数倍(&amp;W)</source>
        <translation>&amp;Whole multiples</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>フルスクリーン(&amp;F)</source>
        <translation>&amp;Fullscreen</translation>
    </message>
    <message>
        <source>色のしるし(&amp;C)</source>
        <translation>&amp;Colour marks</translation>
    </message>
</context>
<context>
    <name>VolumeMenu</name>
    <message>
        <source>おんがくの大きさ</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>音の大きさ</source>
        <translation>Sound volume</translation>
    </message>
</context>
</TS>
