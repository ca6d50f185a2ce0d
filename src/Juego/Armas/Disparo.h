// The shot objects: the firing part of a computer-controlled weapon. Each weapon slot of a shooter
// owns one, of the class its weapon kind calls for; the shooter calls the firing operations when
// its firing timer lets a shot go. A shot fills where it starts and where it goes, plays the shot
// sound, emits the noises soldiers hear ("DISP" at the shooter, "PING" where it lands, "FOGU" for
// a blank), and either hurts the target directly (the impact event with a descriptor) or leaves a
// bullet impact in the world for whoever stands there.
//
// What a shot hands to parts of the game built elsewhere (the bullet impacts, the arrival of a
// shell, the graphic of a bullet bursting) goes through `ServiciosDisparos`; while none is given,
// no impact is created (the shot still counts as fired and sounds), a shell arriving does nothing
// and no graphic shows.
#pragma once

#include <cstdint>
#include <memory>

#include "base/GeneradorAleatorio.h"
#include "base/Vectores.h"
#include "Juego/Bichos/Bicho.h"

class DescImpacto;
class GEEfectoSimple;
class Dummy;
class FlujoGrabaCarga;
class PoligonoMapa;

class ServiciosDisparos {
public:
    virtual ~ServiciosDisparos() = default;
    // A bullet impact by the shooter's starting side at a point, armed unless told otherwise:
    // false when none could be made.
    virtual bool CreaImpacto(Bicho* /*tirador*/, bool /*desdeVentana*/, int32_t /*codigo*/, bool /*desarmado*/,
                             const PosicionRecordada& /*punto*/, bool /*conValor*/, int32_t /*valor*/)
    {
        return false;
    }
};
void PonServiciosDisparos(ServiciosDisparos* servicios);
ServiciosDisparos& GetServiciosDisparos();

// Where a shot starts.
struct OrigenDisparo {
    Bicho* tirador = nullptr;
    uint8_t desdeVentana = 0;
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    int32_t escena = -1;

    // From the shooter, or from the exit of the window it fires through.
    void Inicializa(Bicho* bicho, bool ventana);
    void Vacia() { *this = OrigenDisparo{}; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
};

enum TipoObjetivoDisparo : int32_t {
    OBJETIVO_DISPARO_VACIO = 0,
    OBJETIVO_DISPARO_BICHO = 1,
    OBJETIVO_DISPARO_DUMMY = 2,
    OBJETIVO_DISPARO_POSICION = 3,  // the position receives an impact
    OBJETIVO_DISPARO_FOGUEO = 4,  // a blank shot at a position
    OBJETIVO_DISPARO_NINGUNO = 5,
    OBJETIVO_DISPARO_PUNTO = 6,  // a point with its polygon; where a missed shot goes
};

// Where a shot goes.
struct ObjetivoDisparo {
    int32_t tipo = OBJETIVO_DISPARO_VACIO;
    Bicho* bicho = nullptr;
    Dummy* dummy = nullptr;
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    uint8_t enVehiculo = 0;
    int32_t escena = -1;

    void DeBicho(Bicho* b);
    void DeDummy(Dummy* d);
    // A position of a scene with the floor polygon under it.
    void DePosicion(const Vector3D& p, int32_t nuevaEscena, bool conImpacto);
    void DePuntoEnEscena(const PosicionRecordada& p, int32_t nuevaEscena, bool conImpacto);
    void DePunto(const PosicionRecordada& p);
    // No target; the position is left as it was.
    void Ninguno();
    void Vacia();
    void SetPunto(const PosicionRecordada& p);
    // Copies position and polygon out unless there is no target.
    bool GetPosicion(PosicionRecordada& salida) const;
    bool IsSinImpacto() const { return tipo == OBJETIVO_DISPARO_FOGUEO || tipo == OBJETIVO_DISPARO_NINGUNO; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
};

// The four sound codes of a shot object, packed four-character codes (0 none).
struct SonidosDisparo {
    uint32_t disparo = 0;  // by the shooter's side when the object is started
    uint32_t tirador = 0;  // "DISP", the noise at the shooter for aimed shots
    uint32_t fogueo = 0;  // "FOGU", for blank shots
    uint32_t impacto = 0;  // "PING", the noise where the shot lands
    void Vacia() { *this = SonidosDisparo{}; }
};

// The scene index of a polygon; -1 without one or beyond the world's scenes.
int32_t GetEscenaPoligonoDisparo(PoligonoMapa* poligono);
// Whether a point is within a collision volume standing at a position with a heading.
bool ImpactaEnVolumen(VolumenColision* volumen, const Vector3D& posicion, uint32_t angulo, const Vector3D& punto);
bool ImpactaEnBicho(Bicho* bicho, const Vector3D& punto);

class Disparo {
public:
    Disparo() = default;
    virtual ~Disparo();
    Disparo(const Disparo&) = delete;
    Disparo& operator=(const Disparo&) = delete;

    virtual int32_t Inicia(Bicho* tirador);
    virtual void Desconfigura();
    virtual void Actualiza() = 0;
    virtual void DisparaAlAire() {}
    virtual void DisparaAPosicion(const Vector3D& posicion) = 0;
    virtual void DisparaAPosicionSinImpacto(const Vector3D& posicion) = 0;
    virtual void DisparaAPosicionDesdeVentana(const Vector3D& posicion, int32_t escena) = 0;
    virtual void DisparaAPosicionSinImpactoDesdeVentana(const Vector3D& posicion, int32_t escena) = 0;
    virtual void DisparaABicho(Bicho* objetivo, const Vector3D* mira) = 0;
    virtual void DisparaABichoDesdeVentana(Bicho* objetivo, const Vector3D* mira) = 0;
    virtual void DisparaADummy(Dummy* objetivo, const Vector3D* mira) = 0;
    virtual void DisparaADummyDesdeVentana(Dummy* objetivo, const Vector3D* mira) = 0;
    virtual void DisparaAPunto(const PosicionRecordada& punto) = 0;
    virtual void DisparaAPuntoDesdeVentana(const PosicionRecordada& punto) = 0;
    // The configured byte and the owner, then the class's records: 0, or 1 when a reference
    // fails (the object is then released and unconfigured).
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    virtual void Limpia() { dueno = nullptr; }
    virtual void Libera() { dueno = nullptr; }

    bool IsConfigurado() const { return configurado != 0; }
    Bicho* GetDueno() const { return dueno; }

    // Shared steps of the classes.
    static void ReproduceSonidoDisparo(const OrigenDisparo& origen, const ObjetivoDisparo& objetivo,
                                       const SonidosDisparo& sonidos);
    static void EmiteRuidoImpacto(const OrigenDisparo& origen, const ObjetivoDisparo& objetivo,
                                  const SonidosDisparo& sonidos);
    // The impact event to the target's creature (creature and dummy targets only).
    static void EntregaImpacto(const OrigenDisparo& origen, const ObjetivoDisparo& objetivo, DescImpacto& descriptor);
    static bool CreaImpactoEnPosicion(Bicho* tirador, bool desdeVentana, int32_t codigo, bool desarmado,
                                      const Vector3D& posicion, int32_t escena, bool conValor, int32_t valor);

protected:
    uint8_t configurado = 0;
    Bicho* dueno = nullptr;
};

// The hit-at-once classes: pistol, rifle, sniper rifle and harpoon.
// A shot that keeps its origin, target and sound records, and whose ten firing forms come down to
// four: at a position (with its impact or without), at a creature, at a dummy and at a point, each
// from the shooter's own scene or through a window.
class DisparoRegistrado : public Disparo {
public:
    void DisparaAPosicion(const Vector3D& posicion) override;
    void DisparaAPosicionSinImpacto(const Vector3D& posicion) override;
    void DisparaAPosicionDesdeVentana(const Vector3D& posicion, int32_t escena) override;
    void DisparaAPosicionSinImpactoDesdeVentana(const Vector3D& posicion, int32_t escena) override;
    void DisparaABicho(Bicho* objetivo, const Vector3D* mira) override;
    void DisparaABichoDesdeVentana(Bicho* objetivo, const Vector3D* mira) override;
    void DisparaADummy(Dummy* objetivo, const Vector3D* mira) override;
    void DisparaADummyDesdeVentana(Dummy* objetivo, const Vector3D* mira) override;
    void DisparaAPunto(const PosicionRecordada& punto) override;
    void DisparaAPuntoDesdeVentana(const PosicionRecordada& punto) override;

    // Empties the records.
    void Limpia() override;

    const OrigenDisparo& GetOrigen() const { return origen; }
    const ObjetivoDisparo& GetObjetivo() const { return objetivo; }
    const SonidosDisparo& GetSonidos() const { return sonidos; }

protected:
    // The shot's sound and the noises every shot makes: the shooter's "DISP", the blank's "FOGU"
    // and the impact's "PING".
    void PonSonidos(uint32_t disparo);
    // Plays the shot's sound and emits its noises.
    void Suena();
    // `escena`: the target's scene (the shooter's own for the forms without a window).
    virtual void DisparaAPosicionEn(const Vector3D& posicion, int32_t escena, bool ventana, bool conImpacto) = 0;
    virtual void DisparaABichoEn(Bicho* b, const Vector3D* mira, bool ventana) = 0;
    virtual void DisparaADummyEn(Dummy* d, const Vector3D* mira, bool ventana) = 0;
    virtual void DisparaAPuntoEn(const PosicionRecordada& punto, bool ventana) = 0;

    OrigenDisparo origen;
    ObjetivoDisparo objetivo;
    SonidosDisparo sonidos;
};

class DisparoDirecto : public DisparoRegistrado {
public:
    int32_t Inicia(Bicho* tirador) override;
    void Desconfigura() override;
    void Actualiza() override {}
    void DisparaAlAire() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Libera() override;

protected:
    // The shot sound by the shooter's side (0 ALIADO, 1 ALEMAN, 2 NEUTRAL).
    virtual uint32_t GetSonidoPorBando(int32_t bando) const = 0;
    virtual int32_t GetCodigoImpacto() const = 0;
    // Whether the descriptor and impacts carry a value of their own for this shooter.
    virtual bool GetValor(int32_t& /*valor*/) const { return false; }
    virtual bool IsSilencioso() const { return false; }
    // A missed bullet's own effect at the point it went to.
    virtual void AlFallar(const PosicionRecordada&) {}

    // Silent shots make no sound and no noise.
    void Suena();
    void DisparaAPosicionEn(const Vector3D& posicion, int32_t escena, bool ventana, bool conImpacto) override;
    void DisparaABichoEn(Bicho* b, const Vector3D* mira, bool ventana) override;
    void DisparaADummyEn(Dummy* d, const Vector3D* mira, bool ventana) override;
    void DisparaAPuntoEn(const PosicionRecordada& punto, bool ventana) override;
    void Dano();

    std::unique_ptr<GeneradorAleatorio> generador;
};

class DisparoPistola : public DisparoDirecto {
protected:
    uint32_t GetSonidoPorBando(int32_t bando) const override;
    int32_t GetCodigoImpacto() const override { return 1; }
    bool GetValor(int32_t& valor) const override;
};

class DisparoFusil : public DisparoDirecto {
protected:
    uint32_t GetSonidoPorBando(int32_t bando) const override;
    int32_t GetCodigoImpacto() const override { return 5; }
};

// A missed sniper bullet bursts where it went: its graphic plays in the shot object's own slot.
class DisparoRifleFranco : public DisparoDirecto {
public:
    DisparoRifleFranco();
    ~DisparoRifleFranco() override;
    // The graphic advances, and goes once it has played.
    void Actualiza() override;
    void Libera() override;

    bool IsConGrafico() const { return efecto != nullptr; }

protected:
    uint32_t GetSonidoPorBando(int32_t bando) const override;
    int32_t GetCodigoImpacto() const override { return 4; }
    void AlFallar(const PosicionRecordada& punto) override;

private:
    std::unique_ptr<GEEfectoSimple> efecto;
};

class DisparoArpon : public DisparoDirecto {
protected:
    uint32_t GetSonidoPorBando(int32_t bando) const override;
    int32_t GetCodigoImpacto() const override { return 0; }
    bool IsSilencioso() const override { return true; }
};

// The flying classes: a shell at a creature arrives after a flight time from the distance.
class DisparoProyectil : public Disparo {
public:
    int32_t Inicia(Bicho* tirador) override;
    void Desconfigura() override;
    void Actualiza() override;
    void DisparaAPosicion(const Vector3D&) override {}
    void DisparaAPosicionSinImpacto(const Vector3D&) override {}
    void DisparaAPosicionDesdeVentana(const Vector3D&, int32_t) override {}
    void DisparaAPosicionSinImpactoDesdeVentana(const Vector3D&, int32_t) override {}
    void DisparaABicho(Bicho* objetivo, const Vector3D* mira) override;
    void DisparaABichoDesdeVentana(Bicho* objetivo, const Vector3D* mira) override { DisparaABicho(objetivo, mira); }
    void DisparaADummy(Dummy*, const Vector3D*) override {}
    void DisparaADummyDesdeVentana(Dummy*, const Vector3D*) override {}
    void DisparaAPunto(const PosicionRecordada&) override {}
    void DisparaAPuntoDesdeVentana(const PosicionRecordada&) override {}
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Limpia() override;
    void Libera() override { Limpia(); }

    bool IsEnVuelo() const { return enVuelo != 0; }
    uint32_t GetTicksVuelo() const { return ticksVuelo; }

protected:
    // Flight ticks per unit of distance.
    virtual float GetFactorVuelo() const = 0;
    virtual bool IsConSonidoLlegada() const { return false; }

    OrigenDisparo origen;
    ObjetivoDisparo objetivo;
    uint8_t enVuelo = 0;
    uint32_t ticksVuelo = 0;
};

class DisparoBazooka : public DisparoProyectil {
protected:
    float GetFactorVuelo() const override { return 1.0f / 30.0f; }
    bool IsConSonidoLlegada() const override { return true; }
};

class DisparoGranadaGranadero : public DisparoProyectil {
protected:
    float GetFactorVuelo() const override { return 0.1f; }
};

// A new shot object of a class by name; null for a name of no class built.
Disparo* CreaDisparoPorClase(const char* clase);
