<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>Reporter la mise à jour</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Redémarrer et installer</translation>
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
        <translation>MAX</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>LIMITE</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>ANGLE VOL.</translation>
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation>Ctrl lat.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ENG RPM</source>
        <translation>TR/MIN</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>DOUX</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>LOIN</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>PRÈS</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>DISTANCE</translation>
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
        <translation>ACCÉL.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>Extinction auto</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>Délai avant d'éteindre l'appareil une fois la voiture arrêtée.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>Réglage latéral</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>Le régulateur de direction à utiliser.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DÉFAUT</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>Délai du changement de voie auto</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>Durée pendant laquelle le clignotant est actif avant le début du changement de voie.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Réinitialiser l'étalonnage</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINIT.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>Interrupteur éteint</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>Interrupteur allumé</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>Interrupteur éteint, bloqué</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>Interrupteur allumé, bloqué</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Mode expérimental</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>Essayez des fonctions de conduite encore en développement. Elles peuvent réagir de façon inattendue : restez attentif et gardez les mains sur le volant.</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>Ligne avec description</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>Touchez le titre d'une ligne pour ouvrir ou fermer sa description, comme celle-ci.</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>Ligne masquée</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>AFFICHER</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>REDÉMARRER</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VOIR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>CHANGER</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>L'appareil n'a pas pu joindre le serveur. Vérifiez le réseau et réessayez.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Voulez-vous vraiment redémarrer ?</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Notes de version&lt;/h2&gt;&lt;p&gt;Cette version apporte :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Des sélecteurs pour le délai d'extinction, le régulateur de direction et le délai du changement de voie.&lt;/li&gt;&lt;li&gt;Des interrupteurs qui demandent confirmation avant d'activer une fonction encore en développement.&lt;/li&gt;&lt;li&gt;Un clavier à l'écran avec majuscules, chiffres et symboles.&lt;/li&gt;&lt;li&gt;Des listes qui défilent du doigt et des fenêtres de dialogue en plein écran.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Les réglages sont enregistrés immédiatement et lus par les autres processus dès qu'ils changent. Désactiver une fonction ne demande jamais de confirmation.&lt;/p&gt;&lt;p&gt;Limites connues : les fenêtres de dialogue recouvrent la fenêtre d'où elles ont été ouvertes ; le clavier ne répète aucune touche, sauf la touche d'effacement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Saisissez un nom</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Au moins 3 caractères</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Saisissez un mot de passe</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Choisissez une langue</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>Vous devez accepter les conditions d'utilisation pour utiliser lanvik.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>Refuser, désinstaller %1</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>lanvik exige que l'appareil soit monté avec au plus 4° vers la gauche ou la droite, 5° vers le haut et 8° vers le bas. lanvik s'étalonne en continu, une réinitialisation est rarement nécessaire.</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> Votre appareil est orienté de %1° vers %2 et de %3° vers %4.</translation>
    </message>
    <message>
        <source>down</source>
        <translation>le bas</translation>
    </message>
    <message>
        <source>up</source>
        <translation>le haut</translation>
    </message>
    <message>
        <source>left</source>
        <translation>la gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>la droite</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>ID du dongle</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>Caméra conducteur</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>APERÇU</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>Affichez la caméra conducteur pour vérifier que la surveillance du conducteur a une bonne visibilité. (le véhicule doit être à l'arrêt)</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Réinitialiser l'étalonnage</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINIT.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>Voulez-vous vraiment réinitialiser l'étalonnage ?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>Revoir le tutoriel</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>REVOIR</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>Revoyez les règles, les fonctions et les limites de lanvik</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>Voulez-vous vraiment revoir le tutoriel ?</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>CHANGER</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Choisissez une langue</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>La langue n'a pas pu être enregistrée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Voulez-vous vraiment redémarrer ?</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>Désactivez pour redémarrer</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>Voulez-vous vraiment éteindre l'appareil ?</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>Désactivez pour éteindre</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>7 DERNIERS JOURS</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Trajets</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>démarrage de la caméra</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>MODE EXPÉRIMENTAL / DE2E ACTIF </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>MODE DÉTENTE ACTIF</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>Au moins %n caractère requis !</numerusform>
            <numerusform>Au moins %n caractères requis !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>S'abonner</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>Devenez membre nuvro kelvo sur %1</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>AVANTAGES KELVO :</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>Accès à distance</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>1 an de stockage</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>Bonus développeur</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ ABONNÉ</translation>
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
        <translation>POINTS NUVRO</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>MISE À JOUR</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> ALERTES</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> ALERTE</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik indisponible</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>En attente des commandes</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>REPRENEZ LA MAIN IMMÉDIATEMENT</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>Les commandes ne répondent pas</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Redémarrez l'appareil</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>Associez votre appareil à votre compte nuvro</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>Ouvrez %1 sur votre téléphone</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>Touchez « Ajouter un appareil » et scannez le code QR à droite</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>Ajoutez %1 à votre écran d'accueil pour l'utiliser comme une application</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>à l'instant</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Redémarrage recommandé.
Redémarrer ?</translation>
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
        <translation>Activer le mod SnG</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>Activez cette option pour corriger le problème de Stop &amp; Go (SnG) sur certains modèles.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>Bouton physique pour FM</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>Activez cette option pour relier le mode de distance (FM) au bouton physique (TSS2).
NE FONCTIONNE QUE SUR CERTAINS VÉHICULES TSS1 AVEC SDSU.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>Bouton physique pour AM</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>Activez cette option pour relier le mode d'accélération (AM) au bouton physique (TSS2).
NE FONCTIONNE QUE SUR CERTAINS VÉHICULES TSS1.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>Verrouillage auto des portes</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Activez cette option pour verrouiller les portes au-dessus de 25 km/h.
NE FONCTIONNE QUE SUR CERTAINS VÉHICULES.</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>Déverrouillage auto des portes</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Activez cette option pour déverrouiller les portes au passage en position P.
NE FONCTIONNE QUE SUR CERTAINS VÉHICULES.</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>Réglage PID spécial RAV4 TSS2</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>Activez cette option pour un réglage PID spécial sur les RAV4 TSS2 de 2019 et plus.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>Réglage Torque spécial Prius TSS-P</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>Activez cette option pour un réglage Torque spécial sur la PRIUS 2017 avec capteur d'angle défaillant.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>Inverser les touches de consigne ACC.</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>Inverse les touches ACC : appui court +5, appui long +1.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>Activer le mode EPS modifié</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>Augmente la force de direction ; à utiliser UNIQUEMENT avec un firmware EPS modifié.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>Alerte sous la vitesse de direction</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>Affiche l'alerte quand la vitesse est inférieure à la vitesse minimale de direction.</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>Contourner le mode dashcam</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>Activez cette option pour contourner le mode dashcam.</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>Forcer la vitesse du régulateur</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>Permet de régler le régulateur de vitesse sous le minimum du véhicule (souvent 26~40 km/h).</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>Forcer en dessous de</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>Le forçage s'applique quand la vitesse de consigne du régulateur est inférieure à cette valeur.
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
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>Version du planificateur</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>Remplace la version par défaut du planificateur.
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>RÉCENTE</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Type de régulateur</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>Remplace le régulateur par défaut.
1 = PID
2 = LQR
3 = Torque
Tous les véhicules ne prennent pas en charge toutes les options, résultats variables.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DÉFAUT</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>Réglage auto du régulateur Torque</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>Règle automatiquement le régulateur Torque.
NE FONCTIONNE BIEN QUE SUR CERTAINS VÉHICULES.
Direction plus linéaire.</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>Latéral toujours actif</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>À vos risques et périls !
1 = Longitudinal d'origine
2 = Longitudinal lanvik
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>Changement de voie : bord de route</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>Empêche le changement de voie quand vous êtes trop près du bord de la route.</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>Changement de voie manuel</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>Autorise le changement de voie manuel quand le clignotant est actif.
REMARQUE : si LCA/ALCA est activé, ses réglages ont la priorité.
Ex. : avec cette option, LCA à 20 km/h et ALCA à 40 km/h, le changement de voie est manuel sous 20 km/h.
 Si LCA/ALCA est désactivé et cette option active, le changement de voie manuel vaut à TOUTES LES VITESSES.</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>Contrôle de la temp. de l'appareil</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>Contrôle de la vitesse max. de régulation</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>Décalage de la caméra</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>Ajustez la position de la caméra si l'appareil n'est pas monté selon les instructions.</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>Décalage de la trajectoire</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>Ajustez ce réglage pour que lanvik roule légèrement plus à gauche (+) ou à droite (-)</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>Utiliser les lignes de voie</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>Utiliser les lignes de voie plutôt que l'End-to-End si possible.</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>Utiliser un régulateur alternatif</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>Utilise un régulateur latéral alternatif à vitesse de consigne élevée.</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>Quand la consigne dépasse :</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>Quand la vitesse de consigne ACC dépasse cette valeur, le régulateur alternatif prend le relais. 
1 km/h = 0,62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>Régulateur alternatif</translation>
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
Tous les véhicules ne prennent pas en charge toutes les options, résultats variables.</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>Mode de changement de voie</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = Assistant de changement de voie (LCA)
2 = Changement de voie automatique (ALCA)</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>Vitesse min. LCA</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Vitesse minimale d'activation de LCA en mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>Délai ALCA</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>Une fois toutes les conditions ALCA remplies, le véhicule attend ce nombre de secondes avant de changer de voie automatiquement.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> s</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>Vitesse min. ALCA</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Vitesse minimale d'activation d'ALCA en mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>Longitudinal</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>Choix manuel du mode d'accélération</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>Activez cette option pour régler l'accélération de lanvik.</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>Virages gérés par la caméra</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>Utilise la trajectoire prévue par la caméra pour estimer la bonne vitesse dans les virages à venir.</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>Choix manuel du mode de distance</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>Activez cette option pour régler la distance de suivi de lanvik.
Par défaut, lanvik garde 1,45 s de distance avec le véhicule qui précède.
Près est dynamique et se rapproche dans la circulation. Normal est aussi dynamique, avec plus de distance, et Loin correspond aux 1,45 s d'origine </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>End-to-End dynamique</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>Active et désactive automatiquement le longitudinal End-to-End (version très précoce) ; le réglage End-to-End normal est alors ignoré</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>DE2E avec mode de distance</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>Activez cette option pour utiliser le mode de distance en DE2E.</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>DE2E avec mode d'accélération</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>Activez cette option pour utiliser le mode d'accélération en DE2E.</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>DE2E avec VOACC</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>Activez cette option si votre véhicule utilise VOACC (ex. Honda Bosch / VAG).</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>Dashcam pendant la conduite</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>Activez cette option pour enregistrer l'écran comme une dashcam.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>Activer l'enregistreur GPS</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>Enregistre votre trajet dans /data/media/0/gpx_logs/.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>Matériel – Général</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>Point d'accès au démarrage</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>Surveillance du conducteur (caméra)</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>Activez cette option pour utiliser la caméra frontale pour la surveillance du conducteur.
Activé = caméra frontale + surveillance du volant
Désactivé = surveillance du volant seule.
Fait nettement chauffer l'appareil, à vos risques et périls.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>Activer la prise en charge Jetson</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>Activez cette option si vous voulez utiliser qx sur un Nvidia Jetson.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>Flasher le firmware Morrik</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>FLASHER</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>Touchez le bouton pour mettre à jour le firmware de votre Morrik.
L'appareil redémarre une fois la mise à jour terminée.</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>Voulez-vous vraiment flasher le Morrik ?</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>Récupération du firmware Morrik</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>RÉPARER</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>Touchez le bouton UNIQUEMENT si votre Morrik a un problème.</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>Voulez-vous vraiment lancer le script de récupération du Morrik ?</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>Réinitialiser la config. quarvex</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINIT.</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>Touchez le bouton pour remettre tous les réglages quarvex à leurs valeurs par défaut.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages qx ?</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>Supprimer tous les enregistrements</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>Touchez le bouton pour supprimer TOUS vos enregistrements de conduite (dashcam, GPX et journaux de conduite compris).</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>Supprimer vraiment tous les enregistrements ?</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>Utiliser un serveur API personnalisé</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>Activez cette option pour vous connecter à un serveur API personnalisé.
Par défaut « %1 » ; modifiez « qx_api_custom » pour changer l'URL du serveur API.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>Extinction automatique</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>Activez cette option pour éteindre votre appareil automatiquement.</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>Extinction après</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>Réglez le délai avant l'extinction.
0 = extinction immédiate.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Redémarrage recommandé.
Redémarrer ?</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>Certains réglages quarvex n'ont pas pu être réinitialisés. L'appareil n'a pas redémarré.</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>Activer la navigation</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>Utilise la navigation intégrée.
Redémarrage nécessaire.</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>Activer MapD</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>Utilise OSM pour assister le contrôle latéral et longitudinal.
À noter :
1. Ne fonctionne que si votre voiture prend en charge le longitudinal lanvik.
2. MapD transmet automatiquement votre trajet à OSM pour améliorer la carte.
3. Pour ajouter vos propres décalages à MapD, suivez le fichier readme dans /selfdrive/mapd.
4. Sans connexion Internet pendant longtemps, les traces GPS peuvent remplir la mémoire de l'appareil. </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>Régulation selon la limitation</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>Utilise les limitations de vitesse des données cartographiques et du véhicule pour adapter automatiquement la vitesse du régulateur à la route.</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>Marge sur la limitation</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>Règle la limitation un peu au-dessus de la limitation réelle pour une conduite plus naturelle.</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>Virages selon la carte</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>Utilise la courbure issue des données cartographiques pour fixer la vitesse dans les virages à venir</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>Mise à jour de la base OpenStreetMap</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VÉRIFIER</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>« Mise à jour de la base OpenStreetMap »
Votre appareil va redémarrer et mettre à jour la base de données de la région choisie.
Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>Base de données OpenStreetMap</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>CHOISIR</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>Choisissez votre région</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>« Base de données OpenStreetMap »
Redémarrez l'appareil pour télécharger la base de données choisie. Quarvex ne la télécharge qu'au redémarrage.
Redémarrer maintenant ?</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = Par défaut
1 = Écran éteint en conduite</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DÉFAUT</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>Luminosité de l'écran</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>Réglez la luminosité de l'écran.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Quiet Drive</source>
        <translation>Conduite silencieuse</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>Affiche les alertes et ne joue que les sons d'alerte importants.</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>Afficher la vitesse</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>Activez cette option pour afficher votre vitesse actuelle.</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>Voyant de surveillance du conducteur</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>Activez cette option pour afficher l'icône.</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>Infos latérales</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>Activez cette option pour afficher l'angle du volant / la distance au véhicule qui précède / le régime moteur.</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>Infos en haut</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>Activez cette option pour afficher l'heure / la temp. système / le niveau de batterie.</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>Vitesse/distance du véhicule qui précède</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>Affiche la vitesse et la distance des objets détectés devant.</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>Trajectoire arc-en-ciel</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>pour tous les fans de Tesla.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>OUVRIR</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - Général</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - Contrôle</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - Interface</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - Véhicules</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - Cartes</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>Associez votre appareil à nuvro connect (%1) et profitez de votre offre nuvro kelvo.</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>Associer l'appareil</translation>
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
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>HORS LIGNE</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP.</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>VEHICLE</source>
        <translation>VÉHICULE</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LIGNE</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>PAS DE</translation>
    </message>
    <message>
        <source>MORRIK</source>
        <translation>MORRIK</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>RECHERCHE</translation>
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
        <translation>Les mises à jour ne sont téléchargées que lorsque la voiture est éteinte.</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Version actuelle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VÉRIFIER</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Désinstaller %1</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>Voulez-vous vraiment désinstaller ?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>Clés SSH</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>Attention : ceci donne un accès SSH à toutes les clés publiques de vos paramètres GitHub. Ne saisissez jamais un autre nom d'utilisateur GitHub que le vôtre. Un employé de nuvro ne vous demandera JAMAIS d'ajouter son nom d'utilisateur GitHub.</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>Saisissez votre nom d'utilisateur GitHub</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>CHARGEMENT</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>RETIRER</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>Impossible d'enregistrer les clés de « %1 »</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>GitHub injoignable pour récupérer les clés de « %1 »</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>L'utilisateur « %1 » n'existe pas sur GitHub</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>L'utilisateur « %1 » n'a aucune clé sur GitHub</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Délai de la requête dépassé</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>Activer SSH</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Scroll to accept</source>
        <translation>Faites défiler pour accepter</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Réglages Wi-Fi</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>Réglages du partage de connexion</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Indisponible sur cette machine</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>Activer lanvik</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>Utilisez le système lanvik comme régulateur de vitesse adaptatif et assistant de maintien dans la voie. Votre attention est requise en permanence pour utiliser cette fonction. La modification de ce réglage prend effet quand la voiture est éteinte.</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Mode expérimental</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>Contrôle longitudinal lanvik expérimental</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>ATTENTION : le contrôle longitudinal lanvik est expérimental sur cette voiture et désactive le freinage d'urgence automatique (AEB).</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>Sur cette voiture, lanvik utilise par défaut l'ACC d'origine de la voiture plutôt que le contrôle longitudinal lanvik. Activez cette option pour passer au contrôle longitudinal lanvik. Le mode expérimental est recommandé avec le contrôle longitudinal lanvik expérimental.</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>Activer les alertes de sortie de voie</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>Recevez des alertes pour revenir dans la voie quand votre véhicule franchit une ligne détectée sans clignotant au-dessus de 50 km/h (31 mph).</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>Activer la conduite à droite</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>Permet à lanvik de respecter les règles de la circulation à gauche et de surveiller le conducteur sur le siège de droite.</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>Utiliser le système métrique</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>Afficher la vitesse en km/h plutôt qu'en mph.</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>Envoyer la caméra conducteur</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>Envoyez les données de la caméra conducteur pour aider à améliorer l'algorithme de surveillance du conducteur.</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>Désactiver à l'accélérateur</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>Si activé, appuyer sur la pédale d'accélérateur désactive lanvik.</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>Par défaut, lanvik conduit en &lt;b&gt;mode détente&lt;/b&gt;. Le mode expérimental active des &lt;b&gt;fonctions en phase alpha&lt;/b&gt; qui ne sont pas prêtes pour le mode détente. Les fonctions expérimentales sont listées ci-dessous :</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 Contrôle longitudinal End-to-End 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>Laissez le modèle de conduite gérer l'accélérateur et les freins. lanvik conduit comme il pense qu'un humain le ferait, y compris en s'arrêtant aux feux rouges et aux panneaux stop. Comme le modèle de conduite choisit la vitesse, la vitesse de consigne ne sert que de limite supérieure. Cette fonction est en qualité alpha ; attendez-vous à des erreurs.</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>Nouvelle visualisation de conduite</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>À basse vitesse, la visualisation de conduite passe à la caméra grand angle orientée vers la route pour mieux montrer certains virages. Le logo du mode expérimental s'affiche aussi en haut à droite.</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>Le mode expérimental est indisponible sur cette voiture, car l'ACC d'origine assure le contrôle longitudinal.</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>Activez le contrôle longitudinal expérimental pour permettre le mode expérimental.</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>Une version expérimentale du contrôle longitudinal lanvik peut être testée, avec le mode expérimental, sur les branches hors version officielle.</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>Le contrôle longitudinal lanvik arrivera peut-être dans une future mise à jour.</translation>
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
        <translation>La connexion aux réseaux est désactivée sur cette machine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Indisponible sur cette machine</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>Aucun réseau Wi-Fi trouvé</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>Rejoindre un réseau modifie la connexion propre à cette machine, c'est donc désactivé. Lancez l'interface avec LANVIK_WIFI_JOIN=1 pour l'autoriser.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>pour « %1 »</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>Cette machine n'autorise pas la connexion à « %1 ».</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>Connexion à « %1 » impossible : mot de passe incorrect.</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>NetworkManager n'a pas répondu. Réessayez.</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>Connexion à « %1 » impossible.</translation>
    </message>
</context>
</TS>