// A hinged ramp that a switch raises (event 226) and lowers (227): a plank whose surface is a floor
// polygon of the scene. Lowered, it slopes from its platform down to a connection floor and
// characters walk over it; raised, its free end is level with the hinge, the way onto it is closed
// and the space under it opens onto the connection floor. While its animation plays the free end's
// two heights move tick by tick, the ramp's plane is rebuilt, the edges are relinked, bichos on it
// keep to its surface and, when it comes down, bichos under it go to its escape position. Its
// record is published as kind 78.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetos.h"

constexpr int32_t TIPO_COMPOR_RAMPA = 78;

// The published record.
struct DatosRampa {
    enum Estado : int32_t { SUBIDA = 0, BAJADA = 1, SUBIENDO = 2, BAJANDO = 3 };
    int32_t estado = SUBIDA;
    TramoPoligono* tramoConexion = nullptr;  // the connection floor's edge towards the ramp
    TramoPoligono* tramoRampa = nullptr;  // the ramp's edge towards the connection floor (the free edge)
    TramoPoligono* tramoDebajo = nullptr;  // the under-ramp floor's edge towards the connection floor
    PoligonoMapa* poligonoRampa = nullptr;  // "POS_ENCIMA"
    PoligonoMapa* poligonoDebajo = nullptr;  // "POS_DEBAJO"
    PoligonoMapa* poligonoConexion = nullptr;  // "POS_CONEXION"
    PoligonoMapa* poligonoPlataforma = nullptr;  // "POS_PLATAFORMA"
    PoligonoMapa* poligonoEscape = nullptr;  // under "POS_ESCAPE"; none without it
    Vector3D posEscape;
    float desnivelOriginal = 0.0f;  // the free edge's step as read from the scene
    float pasoSubida1 = 0.0f, pasoSubida2 = 0.0f;  // per tick, raising
    float pasoBajada1 = 0.0f, pasoBajada2 = 0.0f;  // per tick, lowering
    float alturaLibre1 = 0.0f, alturaLibre2 = 0.0f;  // the free edge's two ends now
    float bajadaAltura1 = 0.0f, bajadaAltura2 = 0.0f;  // ... lowered, as the scene stores them
    float subidaAltura1 = 0.0f, subidaAltura2 = 0.0f;  // ... raised: the hinge edge's, ends swapped
    Vector3D tapa[3];  // "TAPA": the drawn lid's corners
    int32_t indiceLibre = 0;  // the free edge's index in the ramp's ring, and its neighbours'
    int32_t indiceAnterior = 0;
    int32_t indiceSiguiente = 0;
    int32_t framesSubida = 1;  // of "RAMPA_SUBIR" and "RAMPA_BAJAR"; 1 is taken as 60
    int32_t framesBajada = 1;
    int32_t ticks = 0;  // into the running movement
};

class ComporRampa : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_SUBE = 226;  // parameter: the reply byte (1 taken, 0 refused)
    static constexpr int32_t EVENTO_BAJA = 227;
    // The ticks a movement takes when its animation has a single frame (or none).
    static constexpr int32_t FRAMES_ANIMACION_FIJA = 60;

    ~ComporRampa() override { DestruyeBase(); }
    // "EMPIEZA_BAJADA", the four floor positions in the scenario of "POS_ENCIMA" (and the optional
    // "POS_ESCAPE"), which must be pairwise neighbours as a ramp needs, and the three "TAPA"
    // corners; 1 when any is missing or wrong.
    int32_t Inicializa(const NodoDatos* nodo) override;
    // The movement's steps from the animations' frame counts; publishes the record, clears the
    // space under the ramp and applies the geometry of the state.
    void PostActualiza() override;
    // A loaded ramp clears the space under it and applies its geometry again.
    void PublicaTipo() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    // The ramp's surface height at a point.
    float GetAlturaEn(float x, float y) const;

    DatosRampa datos;

protected:
    void LimpiaCampos() override { datos = DatosRampa{}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_RAMPA; }
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }

private:
    void AplicaGeometria();
    void AplicaAlturas();
    void AplicaTapa();
    void Transporta();
    void DespejaDebajo();
    void Desenlaza();
    // Whether the loaded edges and indices belong to the loaded polygons.
    bool IsCoherente() const;
};
