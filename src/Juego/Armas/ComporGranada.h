// The thrown weapons: the hand grenade, the Molotov cocktail and the gas bomb. Each is an item
// counted in units ("NUMUNIDADES", 1; the units are its kind data, cut to the kind's stack limit
// when it enters the world). Thrown (event 129 with a `DatosLanzamiento`), it leaves the
// selectable and visible lists and flies one tick for every 30 units of the throw, then lands:
// the grenade bursts (the blast of the thrower's scene, or the one across scenes), the Molotov
// cocktail sets a fire and the gas bomb lets out a gas cloud (Armas/ComporExplosionMolotov.h),
// and the item is deleted.
//
// A trip wire ties a grenade to itself (189, with the wire), unties it (190) and sets it off
// where it lies (191): the grenade bursts in place and stays, invisible and out of the lists. The
// gas bomb answers the same events, letting out its cloud where it lies (in the scene of the
// polygon it lies on), though no wire ties one.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetosInventario.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "base/Vectores.h"

class PoligonoMapa;

// One unit of the carried stack `objeto` of a thrown kind leaves the thrower's hands to fly: the
// last unit itself, dropped and hidden; otherwise a new item made for it, the stack keeping the
// rest. Null when nothing can fly.
Bicho* SacaProyectil(Bicho* lanzador, Bicho* objeto, int32_t tipo);

class ComporLanzado : public ComporObjetoContado {
public:
    static constexpr int32_t EVENTO_LANZADO = 129;
    static constexpr int32_t EVENTO_TRAMPA_SOLTADA = 188;  // to the wire that tied it before
    static constexpr int32_t EVENTO_ATA_TRAMPA = 189;  // parameter: the wire
    static constexpr int32_t EVENTO_DESATA_TRAMPA = 190;
    static constexpr int32_t EVENTO_DISPARA_TRAMPA = 191;
    // One flight tick for every 30 units of the throw, truncated.
    static constexpr float TICKS_POR_UNIDAD = 0.033333335f;

    // The record reset (no thrower, no wire), then "NUMUNIDADES" (1).
    int32_t Inicializa(const NodoDatos* nodo) override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // Once thrown: a flight tick a tick, then the landing.
    void Actualiza() override;

    // The flight of a throw from `desde` to `hasta`; at least 1 when asked.
    static int32_t TicksVuelo(const Vector3D& desde, const Vector3D& hasta, bool minimoUno);

    Bicho* GetLanzador() const { return lanzador; }
    const Vector3D& GetDestino() const { return destino; }
    PoligonoMapa* GetPoligonoDestino() const { return poligonoDestino; }
    int32_t GetTicksVuelo() const { return ticksVuelo; }
    Bicho* GetTrampa() const { return trampa; }

protected:
    // What the classes tell apart.
    virtual bool IsVueloMinimoUno() const { return false; }
    virtual bool IsAtableATrampa() const { return false; }
    virtual void Aterriza() = 0;
    // Set off by its wire where it lies.
    virtual void DisparaEnSitio() {}

    void LimpiaCampos() override;
    // The thrower, the target and its polygon, the flight ticks, the wire (for the classes a wire
    // ties), the units; a failed reference or position, or units below 0, fail the load.
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    uint32_t GetBitRecogida() const override { return RECOGIDA_ARMA; }

    Bicho* lanzador = nullptr;
    Vector3D destino;
    PoligonoMapa* poligonoDestino = nullptr;
    int32_t ticksVuelo = 0;
    Bicho* trampa = nullptr;

private:
    void Lanza(const void* parametro);
    void AtaTrampa(Bicho* nueva);
};

class ComporGranada : public ComporLanzado {
protected:
    int32_t GetCodigoTipo() const override { return OBJ_GRANADA; }
    bool IsAtableATrampa() const override { return true; }
    void Aterriza() override;
    void DisparaEnSitio() override;
};

class ComporMolotov : public ComporLanzado {
protected:
    int32_t GetCodigoTipo() const override { return OBJ_MOLOTOV; }
    void Aterriza() override;
};

class ComporBombaGas : public ComporLanzado {
protected:
    int32_t GetCodigoTipo() const override { return OBJ_BOMBA_GAS; }
    bool IsVueloMinimoUno() const override { return true; }
    bool IsAtableATrampa() const override { return true; }
    void Aterriza() override;
    void DisparaEnSitio() override;
};
