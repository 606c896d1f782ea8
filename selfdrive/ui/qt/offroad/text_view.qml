import QtQuick 2.15

// The terms text, scrolled with a finger. scroll() is sent once the end of
// the text has been on screen, which for a text that fits is at once.
Item {
  id: root
  signal scroll()

  Flickable {
    id: flickable
    objectName: "flickable"
    anchors.fill: parent
    contentWidth: width
    contentHeight: content.height
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    Text {
      id: content
      width: flickable.width
      padding: 40
      text: text_view
      textFormat: Text.RichText
      wrapMode: Text.Wrap
      color: "#C9C9C9"
      font.pixelSize: 42
      font.family: "Inter"
    }

    function checkEnd() {
      if (text_view.length > 0 && height > 0 && contentHeight > 0 && contentY + height >= contentHeight - 1) {
        root.scroll();
      }
    }
    onContentYChanged: checkEnd()
    onHeightChanged: checkEnd()
    onContentHeightChanged: checkEnd()
    // After the view's owner has connected to scroll().
    Component.onCompleted: Qt.callLater(checkEnd)
  }
}
