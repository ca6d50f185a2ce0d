// The game's side of the faces through which the world's sound and noise reach their managers:
// the physical sound face over the world's `GestorSndFis` (the one the world's sound step made;
// no second manager is ever made here), the sound and noise of the explosions' face through the
// world's forwarders, and the reader of the manoeuvre graphs ("RAILES_NUEVOS") into the world's
// bank. `InstalacionJuego` hands them over.
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/SonidosMundo.h"

// Each operation passed on to the manager given, positions as its float triples.
class CaraSonidoFisicoJuego final : public CaraSonidoFisico {
public:
    uint32_t Reproduce(GestorSndFis* gestor, uint32_t codigo, int32_t escenario, float volumen, float pan,
                       int32_t grupo) override;
    uint32_t ReproduceEnPosicion(GestorSndFis* gestor, uint32_t codigo, const Vector3D& posicion, int32_t escenario,
                                 float volumen, int32_t grupo, const char* nombre) override;
    int32_t ReproduceRegistrado(GestorSndFis* gestor, uint32_t codigo, int32_t escenario, float volumen, float pan,
                                int32_t grupo) override;
    int32_t ReproduceEnPunto(GestorSndFis* gestor, uint32_t codigo, const Vector3D& posicion, int32_t escenario,
                             float volumen, int32_t grupo) override;
    // No points (a null list or a count under 1) start nothing: 0.
    int32_t ReproduceEnPuntos(GestorSndFis* gestor, uint32_t codigo, const Vector3D* posiciones, int32_t cuenta,
                              int32_t escenario, float volumen, int32_t grupo) override;
    void Para(GestorSndFis* gestor, int32_t manejador) override;
    void SetVolumen(GestorSndFis* gestor, int32_t manejador, float volumen) override;
    void SetFrecuencia(GestorSndFis* gestor, int32_t manejador, float factor) override;
    void SetPosicion(GestorSndFis* gestor, int32_t manejador, const Vector3D& posicion, int32_t escenario,
                     float volumen) override;
    void SetEscenarioVolumenPan(GestorSndFis* gestor, int32_t manejador, int32_t escenario, float volumen,
                                float pan) override;
    bool IsRegistradoActivo(GestorSndFis* gestor, int32_t manejador) override;
    void ParaSonidoStatic(uint32_t clave) override;
    int32_t PrecargaSonido(GestorSndFis* gestor, uint32_t codigo) override;
};

// The explosions' face with its sound and noise: the four-letter code of the text, played at the
// point through `ReproduceSonidoNombrado` and emitted through `EmiteRuido` of the world's
// forwarders; the smoke canister's behaviour, the cables, the motors, the street lamps, the
// explosion detectors and the graphics of a blast.
// Everything else keeps the answers of a game without those parts.
class ServiciosEfectosJuego : public ServiciosEfectosMundo {
public:
    void ReproduceSonidoNombrado(const char* codigo, const Vector3D& posicion, int32_t escenario, const char* nombre,
                                 float volumen) override;
    void EmiteRuido(const char* codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho) override;
    // The smoke canister's behaviour: made, started with the global parameters, its world object,
    // deleted.
    Compor* CreaComporBoteHumo() override;
    int32_t InicializaComporBoteHumo(Compor* compor) override;
    ObjetoMundo* GetObjetoMundoBoteHumo(Compor* compor) override;
    void DestruyeCompor(Compor* compor) override;
    // Run-time cables: made and initialised with their key, saved whole, deleted.
    CableDinamico* CreaCableDinamico(int32_t clave) override;
    int32_t GetClaveCable(const CableDinamico* cable) override;
    void DestruyeCableDinamico(CableDinamico* cable) override;
    int32_t GrabaCargaCableDinamico(int32_t direccion, CableDinamico* cable, FlujoGrabaCarga* flujo) override;
    // The motors: the state word, and an explosion's part as a contact (kind 0 through the
    // creature, 1 through its dummy).
    int32_t GetEstadoMotor(const Motor* motor) override;
    void AnadeContacto(Motor* motor, const ParteExplosion& parte, int32_t marca) override;
    void AnadeContactoDummy(Motor* motor, const ParteExplosion& parte, int32_t marca) override;
    // Street lamps: made, read (the floor under a lamp read whole becomes a lamp's floor, no
    // longer walkable, through the world's sector changes when it keeps them), hit, saved, deleted.
    Farola* CreaFarola() override;
    int32_t LeeFarola(Farola* farola, const NodoDatos* nodo) override;
    void DestruyeFarola(Farola* farola) override;
    bool IsFarolaCaida(const Farola* farola) override;
    int32_t GetEscenarioFarola(const Farola* farola) override;
    Vector3D GetPosicionFarola(const Farola* farola) override;
    VolumenColision* GetVolumenFarola(const Farola* farola) override;
    Luz* GetLuzFarola(Farola* farola) override;
    void RecibeImpactoFarola(Farola* farola, const DescImpacto& impacto, uint32_t direccion, float fuerza) override;
    int32_t GrabaCargaFarola(int32_t direccion, Farola* farola, FlujoGrabaCarga* flujo) override;
    // Explosion detectors: made, read, offered an explosion, saved, deleted.
    DetectorExplosion* CreaDetector() override;
    int32_t LeeDetector(DetectorExplosion* detector, const NodoDatos* nodo) override;
    void DestruyeDetector(DetectorExplosion* detector) override;
    void CompruebaDetector(DetectorExplosion* detector, const ParteExplosion& parte) override;
    // The breakable wall lines reached by an explosion.
    void AplicaExplosionParedes(LineasParedesRompibles* paredes, const ParteExplosion& parte) override;
    int32_t GrabaCargaDetector(int32_t direccion, DetectorExplosion* detector, FlujoGrabaCarga* flujo) override;
    // The flash, debris, splash, scorch, smoke and fires of a blast (`CreaEfectoExplosion`).
    void CreaEfectoExplosion(const Vector3D& punto, PoligonoMapa* poligono, int32_t tipo) override;
};

// `Mundo::LeeRailes`: a missing section or one without entries makes nothing (0); otherwise the
// world's bank is made and prepared (1 when it cannot be) and filled from the section, the
// result being the reading's.
class LectorRailes : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
