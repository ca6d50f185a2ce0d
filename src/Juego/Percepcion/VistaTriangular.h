// The vision every watching character has: a view area on the ground (a wedge from the eye, a
// wedge widened near the eye, all round, or blind), distance bands that follow the range (long
// and short by day, plus medium by night), a head that turns at a limited speed, and a scan on
// every second tick over the grid cells under the view area.
//
// Angles are binary angles (2^32 a turn); distances are horizontal and compared squared. The
// range, opening and mode read from the definition are starting values: the watcher part of the
// behaviours switches them (`SetRango`, `SetAmplitud`, `SetModo`) as it watches.
#pragma once

#include <cstdint>

#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Percepcion/Vista.h"

// The modes of the view area.
constexpr int32_t MODO_VISTA_CONO = 0;
constexpr int32_t MODO_VISTA_CONO_CERCANO = 1;  // widened near the eye
constexpr int32_t MODO_VISTA_TODO = 2;  // all round
constexpr int32_t MODO_VISTA_CIEGA = 3;

// Defaults of a configured vision.
constexpr float AMPLITUD_VISTA_GRADOS = 60.0f;
constexpr float VEL_GIRO_CABEZA_GRADOS = 2.0f;
constexpr float AMPLITUD_CERCANA_GRADOS = 120.0f;
constexpr float RADIO_CERCANO_CUAD = 400.0f;
constexpr float RANGO_VISTA_CUAD = 490000.0f;

// Where two lines meet, each through two points: false (the point untouched) when parallel.
bool CortaRectas(const Punto2D& a1, const Punto2D& a2, const Punto2D& b1, const Punto2D& b2, Punto2D& salida);

class VistaTriangular : public Vista {
public:
    VistaTriangular();

    int32_t Lee(const NodoDatos* nodo, Bicho* nuevoDueno) override;
    void RecalculaArea() override;
    void Actualiza() override;
    void SetGiroCabeza(uint32_t angulo) override { giroCabeza = angulo; }
    // Turns the head toward the point by at most the head speed; the pitch goes to 0.
    void MiraHacia(const Vector3D& punto) override;
    // Turns the head's yaw and pitch toward the angles, each by at most the head speed.
    void GiraCabeza(uint32_t giro, uint32_t inclinacion) override;
    void SetAmplitud(uint32_t angulo) override { amplitud = angulo; }
    bool SetRango(float rango) override;
    void SetIgnoraPostura(bool valor) override { ignoraPostura = valor; }
    void SetModo(int32_t valor) override;
    void SetAmplitudCercana(uint32_t angulo) override { amplitudCercana = angulo; }
    void SetRadioCercano(float radio) override { radioCercanoCuad = radio * radio; }
    uint32_t GetGiroCabeza() const override { return giroCabeza; }
    uint32_t GetInclinacionCabeza() const override { return inclinacionCabeza; }
    uint32_t GetAmplitud() const override { return amplitud; }
    uint32_t GetAmplitudCercana() const override { return amplitudCercana; }
    float GetRango() const override;
    float GetAlcanceLargo() const override;
    float GetRadioCercano() const override;
    int32_t GetModo() const override { return modo; }
    bool IsNocturna() const override { return nocturna; }
    const Punto2D* GetPuntoCercanoMas() const override { return &puntoCercanoMas; }
    const Punto2D* GetPuntoCercanoMenos() const override { return &puntoCercanoMenos; }
    bool IsIgnoraPostura() const override { return ignoraPostura; }
    using Vista::VeBicho;
    using Vista::VeDummy;
    using Vista::VePunto;
    using Vista::VePuntoEnArea;
    bool VeBicho(Bicho* bicho) override;
    bool VeDummy(Dummy* dummy) override;
    bool VePuntoEnArea(const PosMundo& punto) override;
    bool VePunto(const PosMundo& punto) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    float GetAlcanceMedio() const override;
    float GetAlcanceCorto() const override;

    // The three bands from the range, the head pitch and the night.
    void CalculaAlcances();
    // The view area from an eye.
    void CalculaArea(const PosOjos& ojo);
    // Whether a point lies in the view area last computed (distance plays no part).
    bool IsEnArea(const Vector3D& punto, const PosOjos& ojo) const override;
    // The rectangle of grid cells that covers the display shape of the current mode (clamped).
    void GetCeldas(const RejillaColision& rejilla, CoordCelda& desde, CoordCelda& hasta) const;
    // The scan (every second tick).
    void Explora();

    // ---- Fields, in their order (head yaw, window factor, bands and flags in `ReglasVision`) ----
    uint32_t amplitud = 0;
    uint32_t inclinacionCabeza = 0;
    uint32_t velGiroCabeza = 0;
    Punto2D normalBordeMas, normalBordeMenos, normalCercanaMas, normalCercanaMenos;
    Punto2D puntoCercanoMas, puntoCercanoMenos;
    uint32_t amplitudCercana = 0;
    float radioCercanoCuad = 0.0f;
    int32_t modo = MODO_VISTA_CONO;
    uint8_t paridad = 0;  // flips every tick; the vision scans when it becomes 1
    float rangoCuad = 0.0f;
    Punto2D verticeOjo, verticeA, verticeB;  // the display triangle (modes 0 and 1)
    float cajaVista[4] = {};  // the display square of mode 2: min x, max y, max x, min y
    float alturaVertices = 0.0f;

private:
    void ReiniciaPropios();
    // The window range factor of the owner's window in use, or 1.
    void CalculaFactorVentana(const PosOjos& ojo);
    // Ageing and refreshing of the seen lists.
    void MantieneListas();
    void ExploraBichos(const PosOjos& ojo);
    void ExploraDummies(const PosOjos& ojo);
    void AnotaVisto(Bicho* bicho, Dummy* dummy, bool cerca, const Vector3D& posicion, PoligonoMapa* poligono);
};

// The parity a vision of an owner of that name starts with: 1 when the sum of i times the i-th
// character (signed bytes) is even.
uint8_t GetParidadNombre(const char* nombre);
