// An explosion detector: an invisible trigger of the mission ("DETECTORES_EXPLOSION"). When an
// explosion strong enough goes off inside its volume, or near it with a free line to it, it fires
// once: a blast of its own at its place, the scenery graphics it names set to their destroyed
// state, and the logical, graphic and script destructions of its codes. The world offers it every
// live explosion each tick and deletes it on the tick after it fired.
//
// Life: read armed (0) -> fired (1, in `Dispara`) -> spent (2, on the next world tick) -> deleted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Vectores.h"

class FlujoGrabaCarga;
class NodoDatos;
class VolumenColision;
struct ParteExplosion;

// The strength an explosion kind has and a detector asks for.
enum IntensidadExplosion : int32_t {
    EXPLOSION_MENOR = 0,
    EXPLOSION_MEDIANA = 1,
    EXPLOSION_MAYOR = 2,
};

constexpr int32_t DETECTOR_ARMADO = 0;
constexpr int32_t DETECTOR_DISPARADO = 1;
constexpr int32_t DETECTOR_GASTADO = 2;
// A code the detector does not have.
constexpr int32_t SIN_CODIGO_DESTROZO = -1;

class DetectorExplosion {
public:
    DetectorExplosion();
    ~DetectorExplosion();
    DetectorExplosion(const DetectorExplosion&) = delete;
    DetectorExplosion& operator=(const DetectorExplosion&) = delete;

    // Reads one entry (see the keys in the source); nothing in it fails: an unknown scenario is
    // -1 (the detector never fires), a graphic name the scenario lacks is left out with a message,
    // a volume that cannot be built leaves the detector without one (it never fires). 0.
    int32_t Lee(const NodoDatos* nodo);
    // The test of one explosion and, when it passes, `Dispara`; whether it fired.
    bool CompruebaExplosion(const ParteExplosion& parte);
    void Dispara();
    // A world tick: a fired detector becomes spent. The old state minus 1.
    int32_t Avanza();
    // Deletes the volume and empties the graphics list.
    void Libera();

    // Saves (non-zero) or loads (0) the detector: its fields one by one, the volume's class name
    // and block, and the graphics. A load first releases; 0, or 1 when a field is short or out of
    // range, the volume's class is unknown or its block fails, or the count is beyond the bytes.
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    const char* GetToken() const { return token; }
    int32_t GetEstado() const { return estado; }
    int32_t GetEscenario() const { return escenario; }
    const Vector3D& GetPosicion() const { return posicion; }
    int32_t GetIntensidad() const { return intensidad; }
    int32_t GetCodigoLogico() const { return codigoLogico; }
    int32_t GetCodigoGrafico() const { return codigoGrafico; }
    int32_t GetCodigoScript() const { return codigoScript; }
    VolumenColision* GetVolumen() const { return volumen.get(); }
    const std::vector<int32_t>& GetGraficos() const { return graficos; }

private:
    int32_t Carga(FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;
    char token[32] = {};
    Vector3D posicion;
    int32_t escenario = -1;
    int32_t codigoLogico = SIN_CODIGO_DESTROZO;
    int32_t codigoGrafico = SIN_CODIGO_DESTROZO;
    int32_t codigoScript = SIN_CODIGO_DESTROZO;
    int32_t estado = DETECTOR_ARMADO;
    int32_t intensidad = EXPLOSION_MENOR;
    std::unique_ptr<VolumenColision> volumen;
    std::vector<int32_t> graficos;
};

// The four-character code of a text key of a node, cut to its first four characters (the first in
// the most significant byte); false when the text is missing or shorter. The codes of the
// detectors and of the destruction steps are read so.
bool LeeCodigoDestrozo(const NodoDatos& nodo, const char* clave, uint32_t* codigo);
