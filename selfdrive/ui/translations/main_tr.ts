<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="tr_TR">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>Güncellemeyi ertele</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Yeniden başlat, güncelle</translation>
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
        <translation>MAKS</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>HIZ</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>SINIRI</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>DİREKSİYON</translation>
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation>Yanal kont.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ENG RPM</source>
        <translation>DEVİR</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>SAKİN</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>UZAK</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>YAKIN</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>MESAFE</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>SPT</source>
        <translation>SPT</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>ACCEL</source>
        <translation>HIZLANMA</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>Otomatik kapanma</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>Araç kapatıldıktan bu kadar süre sonra cihazı kapatır.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> dk</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>Yanal ayar</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>Kullanılacak direksiyon kontrolcüsü.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>Otomatik şerit değiştirme gecikmesi</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>Şerit değiştirme başlamadan önce sinyalin ne kadar süre açık kalacağı.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Kalibrasyonu sıfırla</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>KALDIR</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>Anahtar kapalı</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>Anahtar açık</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>Anahtar kapalı, kilitli</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>Anahtar açık, kilitli</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Deneysel mod</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>Hâlâ geliştirilmekte olan sürüş özelliklerini deneyin. Beklenmedik davranabilirler: dikkatli olun ve ellerinizi direksiyondan ayırmayın.</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>Açıklamalı satır</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>Bir satırın açıklamasını açıp kapatmak için başlığına dokunun; bu satırda olduğu gibi.</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>Gizli satır</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>GÖSTER</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>YENİDEN AÇ</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Sürüm notları</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>GÖR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>DÜZENLE</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>DEĞİŞTİR</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>Cihaz sunucuya ulaşamadı. Ağı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Yeniden başlatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sürüm notları&lt;/h2&gt;&lt;p&gt;Bu sürümdeki yenilikler:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Kapanma zamanlayıcısı, direksiyon kontrolcüsü ve şerit değiştirme gecikmesi için ayar seçicileri.&lt;/li&gt;&lt;li&gt;Hâlâ geliştirilmekte olan bir özelliği açmadan önce onay isteyen anahtarlar.&lt;/li&gt;&lt;li&gt;Büyük harf, rakam ve sembol içeren bir ekran klavyesi.&lt;/li&gt;&lt;li&gt;Parmakla kaydırılabilen listeler ve tam ekran iletişim kutuları.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Ayarlar hemen kaydedilir ve değiştiklerinde diğer işlemler tarafından okunur. Bir özelliği kapatmak hiçbir zaman onay istemez.&lt;/p&gt;&lt;p&gt;Bilinen sınırlar: iletişim kutuları açıldıkları pencereyi kaplar; klavye yalnızca geri silme tuşunu tekrarlar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Bir ad girin</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>En az 3 karakter</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Bir şifre girin</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Bir dil seçin</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>lanvik'i kullanmak için Kullanım Koşulları'nı kabul etmelisiniz.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>Reddet, %1 uygulamasını kaldır</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>lanvik, cihazın sola veya sağa en fazla 4°, yukarı en fazla 5° ve aşağı en fazla 8° eğimle takılmasını gerektirir. lanvik sürekli kalibre olur, sıfırlama nadiren gerekir.</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> Cihazınız %1° %2 ve %3° %4 bakıyor.</translation>
    </message>
    <message>
        <source>down</source>
        <translation>aşağı</translation>
    </message>
    <message>
        <source>up</source>
        <translation>yukarı</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sola</translation>
    </message>
    <message>
        <source>right</source>
        <translation>sağa</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>Dongle kimliği</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seri no.</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>Sürücü kamerası</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ÖNİZLE</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>Sürücü izlemenin iyi görebildiğinden emin olmak için sürücü kamerasını önizleyin. (araç kapalı olmalıdır)</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Kalibrasyonu sıfırla</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>Kalibrasyonu sıfırlamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>Tanıtım rehberini tekrar gör</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>GÖZ AT</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>lanvik'in kurallarını, özelliklerini ve sınırlarını tekrar gözden geçirin</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>Tanıtım rehberini tekrar görmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Göz at</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>DEĞİŞTİR</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Bir dil seçin</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>Dil kaydedilemedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Yeniden başlatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>Yeniden başlatmak için devreden çıkarın</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>Cihazı kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>Kapatmak için devreden çıkarın</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>TÜM ZAMANLAR</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>GEÇEN HAFTA</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Sürüş</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mil</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>kamera başlatılıyor</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>DENEYSEL MOD / DE2E AÇIK </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>SAKİN MOD AÇIK</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>En az %n karakter gerekli!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>Hemen abone ol</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>%1 adresinden nuvro kelvo üyesi olun</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>KELVO AVANTAJLARI:</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>Uzaktan erişim</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>1 yıl depolama</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>Geliştirici avantajları</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ ABONE</translation>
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
        <translation>NUVRO PUANLARI</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>GÜNCELLE</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> UYARI</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> UYARI</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik kullanılamıyor</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>Kontroller bekleniyor</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>HEMEN KONTROLÜ ALIN</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>Kontroller yanıt vermiyor</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Cihazı yeniden başlatın</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>Cihazınızı nuvro hesabınızla eşleştirin</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>Telefonunuzda %1 adresine gidin</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>"Yeni cihaz ekle"ye dokunun ve sağdaki QR kodunu tarayın</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>Uygulama gibi kullanmak için %1 adresini ana ekranınıza ekleyin</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>şimdi</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n dakika önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Yeniden başlatma önerilir.
Yeniden başlatılsın mı?</translation>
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
        <translation>SnG modunu etkinleştir</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>Bazı modellerdeki dur-kalk (SnG) sorununu gidermek için etkinleştirin.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>FM için fiziksel düğme</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>Takip mesafesi modu (FM) kontrolünü fiziksel düğmeye (TSS2) bağlamak için etkinleştirin.
YALNIZCA SDSU'LU BAZI TSS1 ARAÇLARDA ÇALIŞIR.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>AM için fiziksel düğme</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>Hızlanma modu (AM) kontrolünü fiziksel düğmeye (TSS2) bağlamak için etkinleştirin.
YALNIZCA BAZI TSS1 ARAÇLARDA ÇALIŞIR.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>Kapıları otomatik kilitle</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>25 km/h üzerinde kapıları kilitlemek için etkinleştirin.
YALNIZCA BAZI ARAÇLARDA ÇALIŞIR.</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>Kapı kilidini otomatik aç</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>P konumuna geçildiğinde kapı kilitlerini açmak için etkinleştirin.
YALNIZCA BAZI ARAÇLARDA ÇALIŞIR.</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>TSS2 RAV4 özel PID ayarı</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>2019 ve sonrası TSS2 RAV4 için özel bir PID ayarı kullanmak üzere etkinleştirin.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>TSS-P Prius özel Torque ayarı</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>Açı sensörü arızalı PRIUS 2017 için özel bir Torque ayarı kullanmak üzere etkinleştirin.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>ACC hız tuşlarını ters çevir.</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>ACC tuşlarını ters çevirir: kısa basış +5, uzun basış +1.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>EPS mod modunu etkinleştir</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>Direksiyon gücünü artırır; YALNIZCA değiştirilmiş EPS yazılımınız varsa KULLANIN.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>Direksiyon hızı altı uyarısını göster</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>Hız, direksiyon için gereken en düşük hızın altındayken uyarıyı gösterir.</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>Dashcam modunu atla</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>Dashcam modunu atlamak için etkinleştirin.</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>Hız sabitleyici alt sınırını aş</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>Hız sabitleyiciyi aracın standart alt sınırının altına ayarlamanızı sağlar (genellikle 26~40 km/h).</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>Şu hızın altında geçersiz kıl</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>Ayarlanan hız sabitleyici hızı bu değerin altındayken özellik devreye girer.
1 km/h = 0,62 mph.</translation>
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
        <translation>Yanal</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>Planlayıcı sürümü</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>Varsayılan planlayıcı sürümünü değiştirir.
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>EN YENİ</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Kontrolcü türü</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>Varsayılan kontrolcüyü değiştirir.
1 = PID
2 = LQR
3 = Torque
Aracınız tüm seçenekleri desteklemeyebilir; sonuçlar değişebilir.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>Torque kontrolcüsünü otomatik ayarla</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>Torque kontrolcüsünü otomatik ayarlar.
YALNIZCA BAZI ARAÇLARDA İYİ ÇALIŞIR.
Daha doğrusal bir direksiyon hissi.</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>Yanal kontrol hep açık</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>Riski size aittir!
1 = Orijinal boyuna kontrol
2 = lanvik boyuna kontrol
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>Şerit değiştirme: yol kenarı algılama</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>Yol kenarına çok yakınken şerit değiştirmeyi engeller.</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>Elle şerit değiştirme</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>Sinyal açıkken elle şerit değiştirmeye izin verir.
NOT: LCA/ALCA etkinse onların ayarları önceliklidir.
Örn. bu seçenek açık, LCA 20 km/h ve ALCA 40 km/h iken 20 km/h altında şerit değiştirme elle yapılır.
 LCA/ALCA kapalı ve bu seçenek açıksa elle şerit değiştirme HER HIZDA geçerlidir.</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>Cihaz sıcaklığı denetimi</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>Maks. kontrol hızı denetimi</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>Kamera kayması</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>Cihazınız talimatlara göre takılmadıysa kamera konumunu ayarlayın.</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>Sürüş yolu kayması</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>lanvik'in biraz daha solda (+) veya sağda (-) gitmesi için bunu ayarlayın</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>Şerit çizgilerini kullan</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>Mümkün olduğunda End-to-End yerine şerit çizgilerini kullan.</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>Alternatif kontrolcü kullan</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>Yüksek ayarlı hızlarda alternatif bir yanal kontrolcü kullanmanızı sağlar.</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>Ayarlı hız şunun üzerindeyse:</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>ACC ayarlı hızı bu değeri aştığında alternatif kontrolcüye geçilir. 
1 km/h = 0,62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>Alternatif kontrolcü</translation>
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
3 = Torque
Aracınız tüm seçenekleri desteklemeyebilir; sonuçlar değişebilir.</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>Şerit değiştirme modu</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = Şerit değiştirme asistanı (LCA)
2 = Otomatik şerit değiştirme asistanı (ALCA)</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>LCA en düşük hız</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>LCA'nın devreye girdiği en düşük hız (mph).
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>ALCA gecikmesi</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>Araç tüm ALCA koşullarını sağladığında, şeridi otomatik değiştirmeden önce burada ayarlanan saniye kadar bekler.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>ALCA en düşük hız</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>ALCA'nın devreye girdiği en düşük hız (mph).
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>Boyuna</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>Hızlanma modunu elle seç</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>lanvik'in hızlanma kontrolünü ayarlamak istiyorsanız etkinleştirin.</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>Kamerayla viraj kontrolü</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>İlerideki virajlar için uygun hızı tahmin etmek üzere kameranın öngördüğü yolu kullanır.</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>Takip mesafesi modunu elle seç</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>lanvik'in takip mesafesini ayarlamak istiyorsanız etkinleştirin.
lanvik varsayılan olarak öndeki araçla 1,45 sn mesafe bırakır.
Yakın dinamiktir ve trafikte daha çok yaklaşır. Normal de dinamiktir ve daha fazla mesafe bırakır; Uzak ise orijinal 1,45 sn'dir </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>Dinamik End-to-End</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>End-to-End boyuna kontrolü otomatik açıp kapatır (çok erken sürüm); normal End-to-End ayarı yok sayılır</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>DE2E'de takip mesafesi modu</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>DE2E'de takip mesafesi modunu kullanmak istiyorsanız etkinleştirin.</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>DE2E'de hızlanma modu</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>DE2E'de hızlanma modunu kullanmak istiyorsanız etkinleştirin.</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>VOACC ile DE2E</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>Aracınız VOACC kullanıyorsa etkinleştirin (örn. Honda Bosch / VAG).</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>Sürüşte dashcam</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>Ekranı bir dashcam gibi kaydetmek istiyorsanız etkinleştirin.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>GPS kaydını etkinleştir</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>Güzergâhınızı /data/media/0/gpx_logs/ içine kaydeder.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>Donanım – Genel</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>Açılışta hotspot'u etkinleştir</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>Sürücü izleme (ön kamera)</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>Sürücü izleme için ön kamerayı kullanmak istiyorsanız bu seçeneği etkinleştirin.
Açık = ön kamera + direksiyon izleme
Kapalı = yalnızca direksiyon izleme.
Cihaz sıcaklığını çok artırır; riski size aittir.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>Jetson desteğini etkinleştir</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>qx'i Nvidia Jetson üzerinde çalıştırmak istiyorsanız bu seçeneği etkinleştirin.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>Morrik yazılımını yükle</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>YÜKLE</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>Morrik yazılımınızı güncellemek için düğmeye dokunun.
Güncelleme bitince cihaz bir kez yeniden başlar.</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>Morrik'e yazılım yüklemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>Morrik yazılımını kurtar</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>KURTAR</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>Düğmeye YALNIZCA Morrik'inizde sorun varsa dokunun.</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>Morrik kurtarma betiğini çalıştırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>quarvex ayarlarını sıfırla</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>Tüm quarvex ayarlarınızı varsayılan değerlere döndürmek için düğmeye dokunun.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>qx ayarlarını sıfırlamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>Tüm sürüş kayıtlarını sil</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SİL</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>TÜM sürüş kayıtlarınızı (dashcam / gpx / sürüş günlükleri dahil) silmek için düğmeye dokunun.</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>Tüm kayıtlar silinsin mi?</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>Özel API sunucusu kullan</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>Özel bir API sunucusuna bağlanmak istiyorsanız etkinleştirin.
Varsayılan "%1"; API sunucusu URL'sini değiştirmek için "qx_api_custom" değerini değiştirin.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>Otomatik kapanmayı etkinleştir</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>Cihazınızın otomatik kapanmasını istiyorsanız etkinleştirin.</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>Kapanma süresi</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>Kapanmadan önceki bekleme süresini ayarlayın.
0 = hemen kapan.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> dk</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Yeniden başlatma önerilir.
Yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>Bazı quarvex ayarları sıfırlanamadı. Cihaz yeniden başlatılmadı.</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>Navigasyonu etkinleştir</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>Yerleşik navigasyonu kullanır.
Yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>MapD'yi etkinleştir</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>Yanal/boyuna kontrole yardımcı olmak için OSM'yi kullanır.
Lütfen dikkat:
1. Yalnızca aracınız lanvik boyuna kontrolünü destekliyorsa çalışır.
2. MapD, haritayı iyileştirmek için rotanızı otomatik olarak OSM'ye gönderir.
3. MapD'ye kendi ofsetlerinizi eklemek için /selfdrive/mapd altındaki readme'yi izleyin.
4. Uzun süre internete bağlanmamak, GPS izlerinin cihaz depolamasını doldurmasına yol açabilir. </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>Hız sınırı kontrolünü etkinleştir</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>Hız sabitleyici hızını yol sınırlarına otomatik uydurmak için harita verilerindeki ve araçtaki hız sınırı bilgilerini kullanır.</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>Hız sınırı payını etkinleştir</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>Daha doğal bir sürüş için hız sınırını gerçek sınırın biraz üzerine ayarlar.</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>Harita verisiyle viraj kontrolü</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>İlerideki virajlar için hız sınırı belirlemek üzere harita verilerindeki eğrilik bilgisini kullanır</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>OpenStreetMap veritabanı güncellemesi</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>DENETLE</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>"OpenStreetMap veritabanı güncellemesi"
Cihazınız yeniden başlayacak ve seçtiğiniz bölgenin veritabanını güncelleyecek.
Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>OpenStreetMap veritabanı</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>SEÇ</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>Konumunuzu seçin</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>"OpenStreetMap veritabanı"
Seçilen veritabanını indirmeye başlamak için cihazınızı yeniden başlatın. Quarvex veritabanını yalnızca yeniden başlatmada indirir.
Şimdi yeniden başlatılsın mı?</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>Ekran modu</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = Varsayılan
1 = Sürüşte ekran kapalı</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>Ekran parlaklığı</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>Ekran parlaklığını ayarlayın.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>OTO</translation>
    </message>
    <message>
        <source>Quiet Drive</source>
        <translation>Sessiz sürüş</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>Uyarıları gösterir ve yalnızca önemli uyarı seslerini çalar.</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>Hızı göster</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>Güncel hızınızı göstermek için etkinleştirin.</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>Sürücü izleme göstergesi</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>Simgeyi göstermek için etkinleştirin.</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>Yan bilgileri göster</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>Direksiyon açısını / öndeki araca mesafeyi / motor devrini göstermek için etkinleştirin.</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>Üst bilgileri göster</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>Saati / sistem sıcaklığını / pil seviyesini göstermek için etkinleştirin.</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>Öndeki aracın hızı/mesafesi</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>Algılanan öndeki nesnelerin hızını ve mesafesini gösterir.</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>Gökkuşağı yolu</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>tüm Tesla hayranları için.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>AÇ</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Tarih/saat</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>GERİ</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - Genel</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - Kontrol</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - Arayüz</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - Araçlar</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - Haritalar</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>Kurulumu bitir</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>Cihazınızı nuvro connect (%1) ile eşleştirin ve nuvro kelvo teklifinizden yararlanın.</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>Cihazı eşleştir</translation>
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
        <translation>BAĞLANTI</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>ÇEVRİMDIŞI</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>HATA</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>SICAKLIK</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>VEHICLE</source>
        <translation>ARAÇ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ÇEVRİMİÇİ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>MORRIK</translation>
    </message>
    <message>
        <source>MORRIK</source>
        <translation>YOK</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>ARANIYOR</translation>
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
        <translation>Güncellemeler yalnızca araç kapalıyken indirilir.</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Güncel sürüm</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>DENETLE</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Güncellemeyi yükle</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>YÜKLE</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 uygulamasını kaldır</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>KALDIR</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>Kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>never</source>
        <translation>hiç</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>SSH anahtarları</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>Uyarı: Bu, GitHub ayarlarınızdaki tüm açık anahtarlara SSH erişimi verir. Asla kendinizinkinden başka bir GitHub kullanıcı adı girmeyin. Bir nuvro çalışanı sizden ASLA kendi GitHub kullanıcı adını eklemenizi istemez.</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>EKLE</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>GitHub kullanıcı adınızı girin</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>YÜKLENİYOR</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>KALDIR</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>"%1" kullanıcısının anahtarları kaydedilemedi</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>"%1" kullanıcısının anahtarlarını almak için GitHub'a ulaşılamadı</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>"%1" adlı kullanıcı GitHub'da yok</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>"%1" kullanıcısının GitHub'da anahtarı yok</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>İstek zaman aşımına uğradı</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>SSH'yi etkinleştir</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Scroll to accept</source>
        <translation>Kabul etmek için kaydırın</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Kullanım Koşulları</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Kabul et</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi ayarları</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>AÇ</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>İnternet paylaşımı ayarları</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Bu makinede kullanılamaz</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>lanvik'i etkinleştir</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>Adaptif hız sabitleyici ve şeritte tutma sürücü desteği için lanvik sistemini kullanın. Bu özelliği kullanırken dikkatiniz her an gereklidir. Bu ayardaki değişiklik, araç kapatıldığında geçerli olur.</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Deneysel mod</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>Deneysel lanvik boyuna kontrolü</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>UYARI: lanvik boyuna kontrolü bu araçta deneyseldir ve Otomatik Acil Frenlemeyi (AEB) devre dışı bırakır.</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>Bu araçta lanvik, varsayılan olarak lanvik boyuna kontrolü yerine aracın yerleşik ACC'sini kullanır. lanvik boyuna kontrolüne geçmek için bunu etkinleştirin. Deneysel lanvik boyuna kontrolü kullanılırken deneysel modun etkinleştirilmesi önerilir.</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>Şeritten ayrılma uyarılarını etkinleştir</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>50 km/h (31 mph) üzerinde sinyal vermeden algılanan bir şerit çizgisinin üzerine kaydığınızda şeride geri dönmeniz için uyarı alın.</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>Sağdan direksiyonu etkinleştir</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>lanvik'in soldan akan trafik kurallarına uymasına ve sağ taraftaki sürücü koltuğunda sürücü izleme yapmasına izin verir.</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>Metrik sistemi kullan</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>Hızı mph yerine km/h olarak göster.</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>Sürücü kamerasını kaydet ve yükle</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>Sürücü kamerasından veri yükleyin ve sürücü izleme algoritmasının geliştirilmesine yardımcı olun.</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>Gaz pedalında devreden çık</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>Etkinleştirildiğinde gaz pedalına basmak lanvik'i devreden çıkarır.</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>lanvik varsayılan olarak &lt;b&gt;sakin modda&lt;/b&gt; sürer. Deneysel mod, sakin mod için henüz hazır olmayan &lt;b&gt;alfa düzeyindeki özellikleri&lt;/b&gt; etkinleştirir. Deneysel özellikler aşağıda listelenmiştir:</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 Uçtan Uca Boyuna Kontrol 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>Gaz ve freni sürüş modeli kontrol etsin. lanvik, kırmızı ışıklarda ve dur levhalarında durmak dahil, bir insanın süreceğini düşündüğü gibi sürer. Hızı sürüş modeli belirlediği için ayarlı hız yalnızca üst sınır olarak işlev görür. Bu alfa kalitesinde bir özelliktir; hatalar beklenmelidir.</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>Yeni sürüş görselleştirmesi</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>Sürüş görselleştirmesi, bazı dönüşleri daha iyi göstermek için düşük hızlarda yola bakan geniş açılı kameraya geçer. Deneysel mod logosu da sağ üst köşede gösterilir.</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>Bu araçta boyuna kontrol için aracın orijinal ACC'si kullanıldığından deneysel mod şu anda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>Deneysel modu kullanabilmek için deneysel boyuna kontrolü etkinleştirin.</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>lanvik boyuna kontrolünün deneysel bir sürümü, deneysel modla birlikte, sürüm dışı dallarda test edilebilir.</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>lanvik boyuna kontrolü gelecekteki bir güncellemeyle gelebilir.</translation>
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
        <translation>Bu makinede ağlara katılma kapalı</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Bu makinede kullanılamaz</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>Wi-Fi ağı bulunamadı</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>Bir ağa katılmak bu makinenin kendi bağlantısını değiştirir, bu yüzden kapalıdır. İzin vermek için arayüzü LANVIK_WIFI_JOIN=1 ile başlatın.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Şifreyi girin</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>"%1" için</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>Bu makine "%1" ağına katılmaya izin vermiyor.</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>"%1" ağına katılınamadı: şifre yanlış.</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>NetworkManager yanıt vermedi. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>"%1" ağına katılınamadı.</translation>
    </message>
</context>
</TS>