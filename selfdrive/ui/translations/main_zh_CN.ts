<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>暂缓更新</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>重启并更新</translation>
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
        <translation>限制</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>实际转角</translation>
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation>横向控制</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ENG RPM</source>
        <translation>发动机转速</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>远</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>近</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>跟车</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>SPT</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>经济</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>车辆熄火后经过这段时间，设备自动关机。</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>横向调校</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>要使用的转向控制器。</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>自动变道延迟</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>打开转向灯后到开始变道之间的时间。</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>重置校准</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>开关：关</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>开关：开</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>开关：关（已停用）</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>开关：开（已停用）</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>实验模式</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>试用仍在开发中的驾驶功能。这些功能可能出现意外表现：请保持专注，双手不要离开方向盘。</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>带说明的行</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>点按行标题即可展开或收起说明，就像这一行。</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>隐藏的行</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>版本说明</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>设备无法连接服务器。请检查网络后重试。</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>确定要重启吗？</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;版本说明&lt;/h2&gt;&lt;p&gt;本版本带来：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;用于关机计时、转向控制器和变道延迟的步进调节器。&lt;/li&gt;&lt;li&gt;开启仍在开发中的功能前会先询问的开关。&lt;/li&gt;&lt;li&gt;支持大写字母、数字和符号的屏幕键盘。&lt;/li&gt;&lt;li&gt;可用手指滚动的列表，以及全屏对话框。&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;设置会立即保存，更改后其他进程会读取新设置。关闭功能时不会要求确认。&lt;/p&gt;&lt;p&gt;已知限制：对话框会覆盖打开它的窗口；除退格键外，键盘没有按键连发。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>输入名称</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>至少 3 个字符</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>选择语言</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>您必须接受条款与条件才能使用 lanvik。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>拒绝并卸载 %1</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>lanvik 要求设备安装在左右 4° 以内、向上 5° 以内、向下 8° 以内。lanvik 会持续校准，很少需要重置。</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> 您的设备%2偏 %1°，%4偏 %3°。</translation>
    </message>
    <message>
        <source>down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>left</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>Dongle ID</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>驾驶员摄像头</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>预览驾驶员摄像头画面，确保驾驶员监控视野良好。（车辆需熄火）</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>重置校准</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>确定要重置校准吗？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>查看培训指南</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>查看 lanvik 的规则、功能和限制</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>确定要查看培训指南吗？</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>更改语言</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>无法保存语言设置，请重试。</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>确定要重启吗？</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>退出后重启</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>确定要关机吗？</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>退出后关机</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>最近一周</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>行程</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>公里</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>英里</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>摄像头启动中</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>实验模式 / DE2E 已开启 </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>舒适模式已开启</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>至少需要 %n 个字符！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升级</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>加入 nuvro kelvo：%1</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>KELVO 权益：</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>远程访问</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>1 年存储空间</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>开发者福利</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ 已订阅</translation>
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
        <translation>NUVRO 积分</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> 条提醒</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> 条提醒</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik 不可用</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>正在等待控制启动</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>请立即接管</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>控制无响应</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>请重启设备</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>将设备与您的 nuvro 账户配对</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>在手机上访问 %1</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>点按“add new device”，然后扫描右侧的二维码</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>将 %1 添加到主屏幕，即可像应用一样使用</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>刚刚</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>建议重启。
现在重启吗？</translation>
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
        <translation>启用 SnG 修正</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>启用后可修复部分车型的走走停停（SnG）问题。
需要重启。</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>启用 FM 实体按键控制</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>启用后将跟车距离模式（FM）的控制关联到实体按键（TSS2）。
仅适用于部分装有 SDSU 的 TSS1 车辆。
需要重启。</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>启用 AM 实体按键控制</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>启用后将加速模式（AM）的控制关联到实体按键（TSS2）。
仅适用于部分 TSS1 车辆。
需要重启。</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>启用车门自动上锁</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>启用后车速超过 25 km/h 时自动锁门。
仅适用于部分车辆。</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>启用车门自动解锁</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>启用后挂入 P 挡时自动解锁车门。
仅适用于部分车辆。</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>启用 TSS2 RAV4 专用 PID 调校</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>启用后在 2019 年及以后的 TSS2 RAV4 上使用专用 PID 调校。
需要重启。</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>启用 TSS-P Prius 专用扭矩调校</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>启用后在转角传感器有缺陷的 2017 款 PRIUS 上使用专用扭矩调校。
需要重启。</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>反转 ACC 设定速度调节</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>启用后对调 ACC 设定速度的短按（+5）和长按（+1）。
需要重启。</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>启用 EPS 改装模式</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>启用后会增大转向力度。仅在使用改装 EPS 固件时启用。
需要重启。</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>显示低于转向速度提醒</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>启用后，车速低于可转向速度时显示提醒。</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>绕过行车记录仪模式</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>启用后绕过行车记录仪模式。</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>开启巡航速度覆盖</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>可将巡航速度设得低于车辆原厂下限（通常为 26~40 km/h）。</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>低于此速度时覆盖</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>设定的巡航速度低于此值时，覆盖功能将启用。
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
        <translation>横向</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>规划器版本</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>覆盖默认规划器版本。
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>控制器类型</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>覆盖默认控制器。
1 = PID
2 = LQR
3 = 扭矩
您的车辆可能不支持所有选项，效果因车而异。</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>启用扭矩控制自动调校</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>自动调校扭矩控制器。
仅在部分车辆上效果良好。
转向感受更线性。</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>横向控制常开</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>使用风险自负！
1 = 原厂纵向控制
2 = lanvik 纵向控制
需要重启。</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>ALC 路沿检测</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>启用后，离路沿过近时不会变道。</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>手动变道</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>启用后，打开转向灯即可手动变道。
注意：启用 LCA/ALCA 后，其设置优先于手动变道。
例如：若开启此选项且 LCA 为 20 km/h、ALCA 为 40 km/h，则低于 20 km/h 时为手动变道。
若停用 LCA/ALCA 并开启此选项，则所有车速下均为手动变道。</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>启用设备温度检查</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>启用最高控制速度检查</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>摄像头偏移</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>若设备未按指引安装，可调整摄像头位置。</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>行驶路径偏移</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>如希望 lanvik 行驶时稍微偏左（+）或偏右（-），请调整此项</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>使用车道线</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>尽可能使用车道线而非端到端。</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>使用备用控制器</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>设定速度较高时使用备用横向控制器。</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>设定速度高于：</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>ACC 设定速度高于此值时，将切换到备用控制器。
1 km/h = 0.62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>备用控制器</translation>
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
3 = 扭矩
您的车辆可能不支持所有选项，效果因车而异。</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>变道模式</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = 变道辅助（LCA）
2 = 自动变道辅助（ALCA）</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>LCA 最低速度</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>LCA 的最低激活速度（mph）。
1 mph = 1.61 km/h</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>ALCA 延迟</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>车辆满足所有 ALCA 条件后，将等待此处设定的秒数，再自动变道。</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>ALCA 最低速度</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>ALCA 的最低激活速度（mph）。
1 mph = 1.61 km/h</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>手动控制加速模式</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>如需调整 lanvik 的加速控制，请启用此项。</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>启用视觉弯道控制</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>根据视觉路径预测，估算通过前方弯道的合适车速。</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>手动控制跟车距离模式</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>如需调整 lanvik 的跟车距离，请启用此项。
lanvik 默认与前车保持 1.45 秒的距离。
“近”为动态距离，拥堵时跟得更近；“标准”也是动态距离，会拉得更远；“远”为原厂的 1.45 秒。 </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>动态端到端</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>自动开启和关闭端到端纵向控制（极早期测试版），将忽略原厂端到端设置</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>DE2E 适配跟车模式</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>如需在 DE2E 中使用跟车距离模式，请启用此项。</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>DE2E 适配加速模式</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>如需在 DE2E 中使用加速模式，请启用此项。</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>DE2E（VOACC）</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>如果您的车辆使用 VOACC（如 Honda Bosch / VAG），请启用此项。</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>启用行车记录仪</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>如需像行车记录仪一样录制屏幕，请启用此项。
需要重启。</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>启用 GPS 记录</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>将行驶轨迹保存到 /data/media/0/gpx_logs/。
需要重启。</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>硬件 - 通用</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>开机时开启热点</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>需要重启。</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>启用驾驶员监控（驾驶员摄像头）</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>如需使用驾驶员摄像头进行驾驶员监控，请启用此项。
开 = 摄像头监控 + 方向盘监控
关 = 仅方向盘监控
启用后设备温度会明显升高，风险自负。
需要重启。</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>启用 Jetson 支持</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>如需在 Nvidia Jetson 上运行 qx，请启用此项。
需要重启。</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>刷写 Morrik 固件</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>刷写</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>点按按钮更新 morrik 固件。
更新完成后设备会重启一次。</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>确定要刷写 morrik 吗？</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>Morrik 固件恢复</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>仅在 morrik 出现问题时点按此按钮。</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>确定要运行 morrik 恢复脚本吗？</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>重置 quarvex 配置</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>点按按钮将所有 quarvex 配置恢复为默认值。
需要重启。</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>确定要重置 qx 参数吗？</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>删除所有驾驶记录</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>点按按钮删除所有驾驶记录（包括行车记录 / gpx / 驾驶日志）。</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>确定删除所有媒体吗？</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>使用自定义 API 服务器</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>如需连接自定义 API 服务器，请启用此项。
默认为“%1”，如需更改 API 服务器网址，请修改“qx_api_custom”。
需要重启。</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>启用自动关机</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>如需设备自动关机，请启用此项。</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>自动关机时间</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>调整关机前的等待时间。
0 = 立即关机</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>建议重启。
现在重启吗？</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>部分 quarvex 设置无法重置。设备未重启。</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>启用导航</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>启用内置导航。
需要重启。</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>启用 MapD</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>使用 OSM 辅助横向/纵向控制。
请注意：
1. 仅当车辆支持 lanvik 纵向控制时，此功能才有效。
2. MapD 会自动将您的路线提供给 OSM，用于改进地图。
3. 您可以按照 /selfdrive/mapd 下的 readme 为 mapd 添加自定义偏移。
4. 长时间不联网，GPS 轨迹可能会占满设备存储空间。 </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>启用限速控制</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>根据地图数据和车辆识别的限速标志信息，自动将巡航速度调整为道路限速。</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>启用限速偏移</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>将限速设定得略高于实际限速，使驾驶更自然。</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>启用地图弯道控制</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>根据地图数据中的曲率信息，确定通过前方弯道的限速</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>OpenStreetMap 数据库更新</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>“OpenStreetMap 数据库更新”
设备将重启，并根据您所选地区更新数据库。
现在重启吗？</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>OpenStreetMap 数据库</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>选择您的地区</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>“OpenStreetMap 数据库”
重启设备以开始下载所选数据库。Quarvex 只会在重启时开始下载数据库。
现在重启吗？</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = 默认
1 = 行驶时关闭屏幕</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>屏幕亮度</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>调整屏幕亮度。</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Quiet Drive</source>
        <translation>安静驾驶</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>显示提醒，仅播放重要的警告音。</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>显示车速</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>启用后显示当前车速。</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>显示驾驶员监控图标</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>启用后显示该图标。</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>显示侧边信息</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>启用后显示转向角 / 与前车距离 / 发动机转速。</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>显示顶部信息</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>启用后显示时间 / 系统温度 / 电池电量。</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>显示前车速度/距离</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>显示检测到的前车速度和距离。</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>彩虹路径</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>献给所有 Tesla 粉丝。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - 通用</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - 控制</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - 界面</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - 车型</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - 地图</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>完成设置</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>将设备与 nuvro connect（%1）配对，领取 nuvro kelvo 优惠。</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>配对设备</translation>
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
        <translation>连接</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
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
        <translation>车辆</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>MORRIK</translation>
    </message>
    <message>
        <source>MORRIK</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>搜索</translation>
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
        <translation>仅在车辆熄火时下载更新。</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>卸载 %1</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>确定要卸载吗？</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>never</source>
        <translation>从未</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>SSH 密钥</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>警告：这将允许您 GitHub 设置中的所有公钥通过 SSH 访问设备。切勿输入您本人以外的 GitHub 用户名。nuvro 员工绝不会要求您添加他们的 GitHub 用户名。</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>输入您的 GitHub 用户名</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>无法保存“%1”的密钥</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>无法连接 GitHub 获取“%1”的密钥</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>GitHub 上不存在用户名“%1”</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>用户名“%1”在 GitHub 上没有密钥</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>请求超时</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>启用 SSH</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Scroll to accept</source>
        <translation>滚动以接受</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>条款与条件</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>同意</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi 设置</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>网络共享设置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>本机不可用</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>启用 lanvik</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>使用 lanvik 系统进行自适应巡航控制和车道保持辅助。使用此功能时须始终保持专注。更改此设置将在车辆熄火后生效。</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>实验模式</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>lanvik 纵向控制（实验性）</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>警告：在此车辆上，lanvik 纵向控制为实验性功能，并将停用自动紧急制动（AEB）。</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>在此车辆上，lanvik 默认使用车辆原厂 ACC，而非 lanvik 纵向控制。启用此项可切换到 lanvik 纵向控制。使用实验性 lanvik 纵向控制时，建议同时启用实验模式。</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>启用车道偏离警告</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>车速超过 50 km/h（31 mph）时，如果车辆在未打转向灯的情况下越过检测到的车道线，会提醒您转向回到车道内。</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>启用右舵模式</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>允许 lanvik 遵循靠左行驶规则，并对右侧驾驶座进行驾驶员监控。</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>使用公制单位</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>以 km/h 而非 mph 显示车速。</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>录制并上传驾驶员摄像头</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>上传驾驶员摄像头的数据，帮助改进驾驶员监控算法。</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>踩油门时退出</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>启用后，踩下油门踏板将使 lanvik 退出。</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>lanvik 默认以&lt;b&gt;舒适模式&lt;/b&gt;驾驶。实验模式会启用尚未适合舒适模式的&lt;b&gt;alpha 级功能&lt;/b&gt;。实验性功能如下：</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 端到端纵向控制 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>让驾驶模型控制油门和刹车。lanvik 会像人类驾驶员一样驾驶，包括在红灯和停车标志前停车。由于车速由驾驶模型决定，设定速度仅作为上限。这是 alpha 品质的功能，可能会出错。</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>新驾驶可视化</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>低速时，驾驶可视化画面将切换到前向广角摄像头，以更好地显示部分弯道。右上角还会显示实验模式标志。</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>此车辆使用原厂 ACC 进行纵向控制，因此目前无法使用实验模式。</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>启用实验性纵向控制后才能使用实验模式。</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>在非正式发布分支上，可以测试实验版 lanvik 纵向控制及实验模式。</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>lanvik 纵向控制可能会在未来的更新中推出。</translation>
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
        <translation>本机已关闭加入网络功能</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>本机不可用</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>未找到 Wi-Fi 网络</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>加入网络会改变本机自身的连接，因此已关闭此功能。如需允许，请使用 LANVIK_WIFI_JOIN=1 启动界面。</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>网络“%1”</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>本机不允许加入“%1”。</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>无法加入“%1”：密码错误。</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>NetworkManager 没有响应。请重试。</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>无法加入“%1”。</translation>
    </message>
</context>
</TS>