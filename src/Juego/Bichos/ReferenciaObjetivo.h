// How behaviours hold on to what they aim at, follow, watch or walk to: a bicho, or a point of a
// scenery dummy, with the last known positions cached so that the place stays known when the
// target moves or goes away. Both links are tracked references: once the target is destroyed the
// link reads null and the cached positions keep their last values.
//
// `RecuerdoObjeto` remembers the latest state an object showed a sense, so that a behaviour can
// notice when that object changes.
#pragma once

#include <cstdint>

#include "Juego/Geometria/AccesosBicho.h"
#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class Bicho;
class Dummy;
class FlujoGrabaCarga;
class PoligonoMapa;

// A world position with its floor polygon.
struct PosicionObjetivo {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
};

// How behaviours pass targets around: a link to a bicho or a dummy, a tag and a position.
struct RegistroObjetivo {
    EnlaceLista enlace;
    int32_t etiqueta = 0;
    PosicionObjetivo posicion;
};

// A point of a dummy: the dummy, the point's position and the position of the dummy's owner.
struct RegistroPuntoObjetivo {
    EnlaceLista enlaceDummy;
    PosicionObjetivo punto;
    PosicionObjetivo dueno;
};

// The dummy a tracked reference points at, or null.
Dummy* DummyDeEnlace(const EnlaceLista& enlace);
// Points a tracked reference at a dummy (empties it for none).
void EnlazaDummy(EnlaceLista& enlace, Dummy* dummy);

class ReferenciaObjetivo {
public:
    // Both links empty, positions zero, tag 0.
    ReferenciaObjetivo() = default;

    // Unlink both links, zero every position and the tag (the first two answer 0).
    int32_t Limpia();
    int32_t LimpiaAlt() { return Limpia(); }
    void LimpiaTodo() { Limpia(); }

    // Targets a bicho at its own position (null leaves the reference empty).
    void SetBicho(Bicho* bicho);
    // Targets a bicho, caching the given position instead of its own.
    void SetBichoEnPosicion(Bicho* bicho, const PosicionObjetivo& posicion);
    // Targets a dummy at its own position; its owner's position is cached beside it.
    void SetPunto(Dummy* dummy);
    // Targets a dummy, caching the given position as the point.
    void SetBichoYPunto(Dummy* dummy, const PosicionObjetivo& posicion);

    // Full copy of whichever target the other holds, with the tag.
    void Asigna(const ReferenciaObjetivo& otra);
    void AsignaConReset(const ReferenciaObjetivo& otra) { Asigna(otra); }
    // Copy of the other's bicho part only (no tag, no point).
    void Copia(const ReferenciaObjetivo& otra);
    void CopiaBicho(const ReferenciaObjetivo& otra) { Copia(otra); }
    // From a target record: its bicho (or dummy) with the record's position and tag.
    void AsignaDesdeRegistro(const RegistroObjetivo& registro);
    void AsignaPuntoDesdeRegistro(const RegistroObjetivo& registro);
    // From a point record: its dummy and its two positions.
    void AsignaPunto(const RegistroPuntoObjetivo& registro);

    // Refreshes the cache from the live target; nothing without one.
    void ActualizaPosiciones();

    // The bicho, else the dummy's owner, else null.
    Bicho* GetBicho() const;
    Dummy* GetDummy() const { return DummyDeEnlace(enlacePunto); }
    // The bicho's position when the target is a bicho (still there or not), else the point's.
    const PosicionObjetivo& GetPosPunto() const;
    const PosicionObjetivo& GetPosPuntoAlt() const { return GetPosPunto(); }
    // The bicho's position when the target is a bicho (still there or not), else the dummy
    // owner's.
    const PosicionObjetivo& GetPosicion() const;
    const PosicionObjetivo& GetPosicionAlt() const { return GetPosicion(); }
    // The scene of the target's cached polygon; -1 without a live target or scene.
    int32_t GetEscenario() const;

    // The same bicho, the same dummy, or both empty.
    bool IsIgual(const ReferenciaObjetivo& otra) const;
    // Whether the record names something else than this reference.
    bool IsDistintoDeRegistro(const RegistroObjetivo& registro) const;

    int32_t GetEtiqueta() const { return etiqueta; }
    void SetEtiqueta(int32_t valor) { etiqueta = valor; }
    bool IsVacia() const { return !enlaceBicho.IsEnlazado() && !enlacePunto.IsEnlazado(); }

    // Saves (non-zero) or loads (0): the entity record (its bicho by name, its position), the
    // point record (the dummy by its bicho's name, the point's and the owner's positions), then
    // the byte telling which was set last. The tag is not saved. 0, or 1 when the stream fails.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // The cached positions as they stand, whatever is linked.
    const PosicionObjetivo& GetPosBichoGuardada() const { return posBicho; }
    const PosicionObjetivo& GetPosPuntoGuardada() const { return posPunto; }
    const PosicionObjetivo& GetPosDuenoGuardada() const { return posDueno; }

private:
    bool EnlazaBicho(Bicho* bicho);
    bool EnlazaPunto(Dummy* dummy);
    void CopiaPosDueno(Dummy* dummy);

    EnlaceLista enlaceBicho;
    PosicionObjetivo posBicho;
    EnlaceLista enlacePunto;
    PosicionObjetivo posPunto;
    PosicionObjetivo posDueno;
    int32_t etiqueta = 0;
    // Whether the target set last was a bicho: its cached place stays the answer of the position
    // getters after the bicho is gone.
    bool haciaBicho = false;
};

// The save block of a target reference, as `ReferenciaObjetivo::GrabaCarga` writes it; patrol
// tasks keep their targets the same way.
inline int32_t GrabaCargaTareaPatrulla(ReferenciaObjetivo* registro, int32_t direccion, FlujoGrabaCarga* flujo)
{
    return registro->GrabaCarga(direccion, flujo);
}

// The four words a behaviour publishes as its kind data, read as {tag, value, value, counter}.
struct EstadoRecordado {
    int32_t etiqueta = 0;
    int32_t valor1 = 0;
    int32_t valor2 = 0;
    int32_t contador = 0;
};

class RecuerdoObjeto {
public:
    RecuerdoObjeto() = default;

    // Clears the state and sets initialised; `Reinicia` clears without touching initialised.
    void Inicializa();
    void Reinicia();
    void Libera() { inicializado = 0; }
    void LiberaAlt() { Libera(); }
    // Only objects whose kind tag equals the filter are remembered (0: any).
    void SetValor(int32_t valor) { filtro = valor; }
    // Offers an object: its state is taken when it passes the filter and is newer.
    void Actualiza(const Bicho* objeto);
    bool IsRecordado() const { return recordado != 0; }
    bool IsCambiado() const { return cambiado != 0; }
    bool IsInicializado() const { return inicializado != 0; }
    // Copies the remembered state and position out and clears the change mark.
    void Consume(EstadoRecordado& estadoSalida, PosicionObjetivo& posicionSalida);
    // Saves (non-zero) or loads (0, after clearing): the initialised byte; when set, the remembered
    // words, the remembered byte, the filter, the position, the change mark and the last counter.
    // 0, or 1 when the stream fails or the bytes are not 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

private:
    uint8_t inicializado = 0;
    EstadoRecordado estado;
    uint8_t recordado = 0;
    int32_t filtro = 0;
    PosicionObjetivo posicion;
    uint8_t cambiado = 0;
    int32_t ultimoContador = 0;
};
