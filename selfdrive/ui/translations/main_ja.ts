<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja_JP">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>アップデートを延期</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>再起動してアップデート</translation>
    </message>
</context>
<context>
    <name>AnnotatedCameraWidget</name>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>制限</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>実舵角</translation>
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation>横制御</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>ENG RPM</source>
        <translation>エンジン回転</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>長め</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>短め</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>車間</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>SPT</source>
        <translation>SPT</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>エコ</translation>
    </message>
    <message>
        <source>ACCEL</source>
        <translation>加速</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>自動シャットダウン</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>車の電源を切ってからこの時間が経つと、デバイスの電源を切ります。</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>横方向制御の調整</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>使用するステアリング制御方式です。</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>自動車線変更の待ち時間</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>ウインカーを出してから車線変更を始めるまでの時間です。</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>キャリブレーションをリセット</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>スイッチ オフ</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>スイッチ オン</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>スイッチ オフ（無効）</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>スイッチ オン（無効）</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>実験モード</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>開発中の運転機能を試せます。予期しない動作をすることがあるため、常に周囲に注意し、ハンドルから手を離さないでください。</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>説明付きの行</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>行のタイトルをタップすると、このように説明を開閉できます。</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>非表示の行</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>サーバーに接続できません。ネットワークを確認して再度お試しください。</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>再起動しますか？</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;リリースノート&lt;/h2&gt;&lt;p&gt;このバージョンの内容：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;シャットダウンタイマー、ステアリング制御方式、車線変更の待ち時間を設定するステッパー。&lt;/li&gt;&lt;li&gt;開発中の機能をオンにする前に確認するスイッチ。&lt;/li&gt;&lt;li&gt;大文字・数字・記号を入力できるオンスクリーンキーボード。&lt;/li&gt;&lt;li&gt;指でスクロールできるリストと、全画面表示のダイアログ。&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;設定はすぐに保存され、変更されると他のプロセスに読み込まれます。機能をオフにするときは確認を求めません。&lt;/p&gt;&lt;p&gt;既知の制限：ダイアログは開いた元のウィンドウを覆います。キーリピートはバックスペースキーのみです。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>名前を入力</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>3文字以上</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>言語を選択</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>lanvikを使用するには、利用規約に同意する必要があります。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>同意せずに%1をアンインストール</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>lanvikを使用するには、デバイスを左右4°以内、上5°・下8°以内に取り付ける必要があります。lanvikは常にキャリブレーションを行っているため、リセットが必要になることはほとんどありません。</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> デバイスは%2に%1°、%4に%3°向いています。</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>ドングルID</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>ドライバーカメラ</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>ドライバーカメラの映像を表示して、ドライバーモニタリングに十分な視界があるか確認します。（車の電源オフ時のみ）</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>キャリブレーションをリセット</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>キャリブレーションをリセットしますか？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>トレーニングガイドを確認</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>lanvikのルール、機能、制限事項を確認します</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>トレーニングガイドを確認しますか？</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>言語を変更</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>言語を保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>再起動しますか？</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>解除後に再起動</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>電源をオフにしますか？</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>解除後に電源オフ</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>過去1週間</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>走行</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>マイル</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>カメラ起動中</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>実験モード / DE2E オン </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>リラックスモード オン</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>%n文字以上必要です！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>今すぐ加入</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>%1 で nuvro kelvo に加入</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>KELVOの特典：</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>リモートアクセス</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>1年間のストレージ</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>開発者向け特典</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ 加入済み</translation>
    </message>
    <message>
        <source>nuvro kelvo</source>
        <translation>nuvro kelvo</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the web application's host name, in capitals</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>NUVRO POINTS</source>
        <translation>NUVROポイント</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> 件のアラート</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> 件のアラート</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik は使用できません</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>制御の開始を待っています</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>直ちに運転を引き継いでください</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>制御が応答しません</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>デバイスを再起動してください</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>デバイスをnuvroアカウントとペアリング</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>スマートフォンで %1 を開きます</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>「add new device」をタップして、右のQRコードを読み取ります</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>%1 をホーム画面に追加すると、アプリのように使えます</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>たった今</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n日前</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>再起動をおすすめします。
再起動しますか？</translation>
    </message>
</context>
<context>
    <name>QXCarPanel</name>
    <message>
        <source>Toyota / Lexus</source>
        <translation>Toyota / Lexus</translation>
    </message>
    <message>
        <source>Enable SnG Mod</source>
        <translation>SnG修正を有効化</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>一部の車種で起きるストップ＆ゴー（SnG）の問題を修正します。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>FM物理ボタン操作を有効化</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>車間距離モード（FM）の操作を物理ボタン（TSS2）に連動させます。
SDSU搭載の一部のTSS1車両でのみ動作します。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>AM物理ボタン操作を有効化</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>加速モード（AM）の操作を物理ボタン（TSS2）に連動させます。
一部のTSS1車両でのみ動作します。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>ドアの自動ロックを有効化</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>25 km/h以上で走行するとドアをロックします。
一部の車両でのみ動作します。</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>ドアの自動アンロックを有効化</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>シフトをPに入れるとドアのロックを解除します。
一部の車両でのみ動作します。</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>TSS2 RAV4専用PIDチューニングを有効化</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>2019年以降のTSS2 RAV4で専用のPIDチューニングを使用します。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>TSS-P Prius専用トルクチューニングを有効化</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>舵角センサーに不具合のある2017年式PRIUSで専用のトルクチューニングを使用します。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>ACC設定速度の操作を反転</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>ACC設定速度の短押し（+5）と長押し（+1）を入れ替えます。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>EPS改造モードを有効化</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>ステアリングの力を強めます。改造したEPSファームウェアを使っている場合のみ使用してください。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>操舵可能速度未満のアラートを表示</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>操舵可能な速度を下回るとアラートを表示します。</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>ドライブレコーダーモードを回避</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>ドライブレコーダーモードを回避します。</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>クルーズ速度オーバーライドを有効化</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>車両の標準より低いクルーズ速度を設定できるようにします。（通常は26〜40 km/h）</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>この速度未満でオーバーライド</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>設定したクルーズ速度がこの値より低いとき、オーバーライド機能が有効になります。
1 km/h = 0.62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
</context>
<context>
    <name>QXControlPanel</name>
    <message>
        <source>Lateral</source>
        <translation>横方向</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>プランナーのバージョン</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>標準のプランナーのバージョンを上書きします。
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>制御方式</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>標準の制御方式を上書きします。
1 = PID
2 = LQR
3 = トルク
車両によっては一部の方式に対応していません。</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>トルク制御のオートチューンを有効化</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>トルク制御を自動でチューニングします。
一部の車両でのみ効果があります。
よりリニアなステアリングになります。</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>常時横方向制御</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>自己責任でご使用ください！
1 = 純正の縦方向制御
2 = lanvikの縦方向制御
再起動が必要です。</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>ALC道路端検出</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>道路端に近すぎるときは車線変更を行いません。</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>手動車線変更</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>ウインカーを出したときに手動で車線変更できるようにします。
注意：LCA/ALCAを有効にすると、その設定が手動車線変更より優先されます。
例：このオプションがオンで、LCAが20 km/h、ALCAが40 km/hの場合、20 km/h未満では手動車線変更になります。
LCA/ALCAを無効にしてこのオプションをオンにすると、すべての速度で手動車線変更になります。</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>デバイス温度チェックを有効化</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>最高制御速度チェックを有効化</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>カメラオフセット</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>デバイスを推奨位置に取り付けられない場合に、カメラ位置を調整します。</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>走行ラインのオフセット</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>lanvikの走行位置を少し左（+）または右（-）に寄せたい場合に調整します</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>白線を使用</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>可能な場合は、エンドツーエンドの代わりに白線を使用します。</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>代替制御方式を使用</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>設定速度が高いときに、代替の横方向制御方式を使用します。</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>この設定速度を超えたとき：</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>ACCの設定速度がこの値を超えると、代替制御方式に切り替わります。
1 km/h = 0.62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>代替制御方式</translation>
    </message>
    <message>
        <source>
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>
1 = PID
2 = LQR
3 = トルク
車両によっては一部の方式に対応していません。</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>車線変更モード</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = 車線変更アシスト（LCA）
2 = 自動車線変更アシスト（ALCA）</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>LCA最低速度</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>LCAが作動する最低速度（mph）。
1 mph = 1.61 km/h</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>ALCA待ち時間</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>ALCAの条件がすべて満たされると、ここで設定した秒数だけ待ってから自動で車線変更を行います。</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>ALCA最低速度</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>ALCAが作動する最低速度（mph）。
1 mph = 1.61 km/h</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>縦方向</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>加速モードを手動で切り替え</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>lanvikの加速制御を調整したい場合に有効にします。</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>カメラによるカーブ制御を有効化</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>カメラの進路予測から、前方のカーブを通過する適切な速度を推定します。</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>車間距離モードを手動で切り替え</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>lanvikの車間距離を調整したい場合に有効にします。
lanvikは標準で先行車との車間を1.45秒に保ちます。
「短め」は状況に応じて変化し、渋滞時は車間を詰めます。「標準」も状況に応じて変化し、車間を広げます。「長め」は純正と同じ1.45秒です。 </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>ダイナミック エンドツーエンド</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>エンドツーエンドの縦方向制御を自動でオン/オフします（アルファ版）。純正のエンドツーエンド設定は無視されます。</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>DE2Eで車間距離モードを使用</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>DE2Eで車間距離モードを使いたい場合に有効にします。</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>DE2Eで加速モードを使用</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>DE2Eで加速モードを使いたい場合に有効にします。</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>DE2E（VOACC車）</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>お使いの車両がVOACC（例：Honda Bosch / VAG）の場合に有効にします。</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>走行中のドライブレコーダーを有効化</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>ドライブレコーダーのように画面を録画したい場合に有効にします。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>GPSロガーを有効化</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>走行軌跡を /data/media/0/gpx_logs/ に保存します。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>ハードウェア - 一般</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>起動時にホットスポットを有効化</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>再起動が必要です。</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>ドライバーモニタリングを有効化</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>ドライバーカメラでドライバーモニタリングを行いたい場合に有効にします。
オン = カメラ監視 + ステアリング監視
オフ = ステアリング監視のみ
有効にするとデバイスの温度が大きく上がります。自己責任でご使用ください。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>Jetsonサポートを有効化</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>Nvidia Jetsonでqxを動かす場合に有効にします。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>Morrikファームウェアの書き込み</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>ボタンをタップすると、morrikのファームウェアを更新します。
更新が終わるとデバイスが一度再起動します。</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>morrikに書き込みますか？</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>Morrikファームウェアの復旧</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>復旧</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>morrikに問題が起きた場合のみ、ボタンをタップしてください。</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>morrikの復旧スクリプトを実行しますか？</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>quarvex設定をリセット</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>ボタンをタップすると、quarvexの設定をすべて初期値に戻します。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>qxの設定をリセットしますか？</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>走行ログをすべて削除</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>ボタンをタップすると、すべての走行ログ（ドライブレコーダー / gpx / 走行ログ）を削除します。</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>すべてのメディアを削除しますか？</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>カスタムAPIサーバーを使用</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>カスタムAPIサーバーに接続したい場合に有効にします。
標準は「%1」です。APIサーバーのURLを変えるには「qx_api_custom」を変更してください。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>自動シャットダウンを有効化</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>デバイスを自動でシャットダウンしたい場合に有効にします。</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>自動シャットダウンまで</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>シャットダウンまでの待ち時間を調整します。
0 = すぐにシャットダウン</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>再起動をおすすめします。
再起動しますか？</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>一部のquarvex設定をリセットできませんでした。デバイスは再起動していません。</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>ナビを有効化</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>内蔵のナビゲーションを使用します。
再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>MapDを有効化</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>OSMを使って横方向/縦方向の制御を補助します。
注意：
1. この機能は、車両がlanvikの縦方向制御に対応している場合のみ動作します。
2. MapDは今後の改善のため、走行ルートを自動でOSMに提供します。
3. mapdの独自オフセットは、/selfdrive/mapd のreadmeに従って追加できます。
4. 長い間インターネットに接続しないと、GPSの軌跡でデバイスのストレージがいっぱいになることがあります。 </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>速度制限制御を有効化</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>地図データと車両から得た速度標識の情報で、クルーズ速度を道路の制限速度に自動で合わせます。</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>制限速度オフセットを有効化</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>より自然に走れるよう、実際の制限速度より少し高く設定します。</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>地図データによるカーブ制御を有効化</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>地図データのカーブ情報から、前方のカーブを曲がるための速度を決めます</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>OpenStreetMapデータベースの更新</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>「OpenStreetMapデータベースの更新」
デバイスを再起動し、選択した地域のデータベースを更新します。
今すぐ再起動しますか？</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>OpenStreetMapデータベース</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>地域を選択</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>「OpenStreetMapデータベース」
選択したデータベースのダウンロードを始めるには、デバイスを再起動してください。Quarvexは再起動時にのみダウンロードを始めます。
今すぐ再起動しますか？</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = 標準
1 = 走行中は画面オフ</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>画面の明るさ</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>画面の明るさを調整します。</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Quiet Drive</source>
        <translation>静音ドライブ</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>アラートを表示し、重要な警告音のみ鳴らします。</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>速度を表示</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>現在の速度を表示します。</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>ドライバーモニタリング表示</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>アイコンを表示します。</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>サイド情報を表示</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>舵角 / 先行車との距離 / エンジン回転数を表示します。</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>トップ情報を表示</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>時刻 / システム温度 / バッテリー残量を表示します。</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>先行車の速度/距離を表示</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>検出した先行車の速度と距離を表示します。</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>レインボー走行ライン</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>Teslaファンのみなさんへ。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - 一般</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - 制御</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - 表示</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - 車種</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - 地図</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>初期設定を完了</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>nuvro connect（%1）とペアリングして特典を入手。</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>デバイスをペアリング</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>ETH</source>
        <translation>ETH</translation>
    </message>
    <message>
        <source>2G</source>
        <translation>2G</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>LTE</source>
        <translation>LTE</translation>
    </message>
    <message>
        <source>5G</source>
        <translation>5G</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>VEHICLE</source>
        <translation>車両</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>MORRIK</translation>
    </message>
    <message>
        <source>MORRIK</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
</context>
<context>
    <name>SoftwarePanel</name>
    <message>
        <source>Updates are only downloaded while the car is off.</source>
        <translation>アップデートは車の電源がオフのときにのみダウンロードされます。</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1をアンインストール</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>アンインストールしますか？</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>never</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>SSH鍵</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>警告：GitHubの設定にあるすべての公開鍵にSSHアクセスを許可します。自分以外のGitHubユーザー名は絶対に入力しないでください。nuvroの従業員がGitHubユーザー名の追加を求めることは絶対にありません。</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>GitHubのユーザー名を入力</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>「%1」の鍵を保存できませんでした</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>GitHubに接続できず、「%1」の鍵を取得できませんでした</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>ユーザー名「%1」はGitHubに存在しません</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>ユーザー名「%1」にはGitHubの鍵がありません</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>SSHを有効化</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Scroll to accept</source>
        <translation>スクロールして同意</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>同意しない</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>同意する</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>テザリング設定</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>このマシンでは利用できません</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>lanvikを有効化</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>lanvikシステムをアダプティブクルーズコントロールと車線維持支援に使用します。この機能の使用中は、常に注意を払う必要があります。この設定の変更は、車の電源を切ると反映されます。</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>実験モード</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>lanvikの縦方向制御（実験的）</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>警告：この車両ではlanvikの縦方向制御は実験的な機能であり、自動緊急ブレーキ（AEB）が無効になります。</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>この車両では、lanvikは標準でlanvikの縦方向制御ではなく車両純正のACCを使用します。lanvikの縦方向制御に切り替えるには、これを有効にしてください。実験的なlanvikの縦方向制御を使う場合は、実験モードを有効にすることをおすすめします。</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>車線逸脱警報を有効化</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>50 km/h（31 mph）以上で走行中に、ウインカーを出さずに検出した白線を越えると、車線に戻るようアラートを表示します。</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>右ハンドルを有効化</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>lanvikが左側通行のルールに従い、右側の運転席でドライバーモニタリングを行えるようにします。</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>メートル法を使用</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>速度をmphではなくkm/hで表示します。</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>ドライバーカメラの録画とアップロード</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>ドライバーカメラのデータをアップロードして、ドライバーモニタリングのアルゴリズム改善に協力します。</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>アクセルペダルで解除</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>有効にすると、アクセルペダルを踏んだときにlanvikが解除されます。</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>lanvikは標準で&lt;b&gt;リラックスモード&lt;/b&gt;で走行します。実験モードでは、リラックスモードにはまだ早い&lt;b&gt;アルファ版の機能&lt;/b&gt;が有効になります。実験的な機能は次のとおりです：</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 エンドツーエンドの縦方向制御 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>運転モデルにアクセルとブレーキを制御させます。lanvikは人が運転するように走行し、赤信号や一時停止標識でも停止します。走行速度は運転モデルが決めるため、設定速度は上限としてのみ働きます。アルファ版の機能のため、誤った動作が起こりうることを前提にしてください。</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>新しい走行表示</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>低速時には、一部のカーブを見やすくするため、走行表示が前方の広角カメラに切り替わります。画面の右上には実験モードのロゴも表示されます。</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>この車両は縦方向制御に純正のACCを使用しているため、現在実験モードは使用できません。</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>実験モードを使用するには、実験的な縦方向制御を有効にしてください。</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>lanvikの縦方向制御の実験版は、リリース版以外のブランチで実験モードとともに試すことができます。</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>lanvikの縦方向制御は、今後のアップデートで対応する可能性があります。</translation>
    </message>
</context>
<context>
    <name>WifiDialog</name>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Joining networks is turned off on this machine</source>
        <translation>このマシンではネットワークへの接続が無効になっています</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>このマシンでは利用できません</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>Wi-Fiネットワークが見つかりません</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>ネットワークに接続するとこのマシン自体の接続が変わるため、無効にしています。許可するには、LANVIK_WIFI_JOIN=1 を指定してインターフェースを起動してください。</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>「%1」用</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>このマシンでは「%1」への接続が許可されていません。</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>「%1」に接続できません：パスワードが違います。</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>NetworkManagerが応答しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>「%1」に接続できませんでした。</translation>
    </message>
</context>
</TS>