#pragma once

#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <tuple>
#include <vector>

#include "common/params.h"

class ButtonControl;

// "QX - UI": display mode, brightness, on-screen extras, and the system's
// volume and date/time screens.
class QXUIPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXUIPanel(QWidget *parent);
};

// "QX - Cars": options for Toyota/Lexus, Honda and Mazda.
class QXCarPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXCarPanel(QWidget *parent);

 private:
  void toyotaSpeedOverrideWidget(QVBoxLayout *parent);
};

// One region of the map database: title, name, way test id, download link.
using OsmLocation = std::tuple<QString, QString, QString, QString>;

// The file that holds the regions' download links: LANVIK_OSM_REGIONS, else
// "offroad/osm_regions.json" in the assets. A JSON object, region name ->
// https link.
QString osmRegionsPath();

// "QX - Maps": built-in navigation, the map-data service MapD and the choice
// of a regional map database (downloaded by another process at the next
// start; this panel only stores the choice).
class QXMapsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit QXMapsPanel(QWidget *parent);

  // The regions in display order, "== None ==" first. A region whose link
  // in the regions file is missing or not https with a host is left out.
  static std::vector<OsmLocation> getOsmLocations();

 private:
  void qxMapBox(QVBoxLayout *parent);
  void qxMapd(QVBoxLayout *parent);
  void selectRegion();

  Params params;
  ButtonControl *region_btn = nullptr;
};
