// What the world keeps in, and asks of, the bichos, dummies and entes it holds. Those classes
// belong to the entity subsystem; the world reaches them only through this face, which that
// subsystem fills in and hands to the world (`Mundo::SetEntidades`). While no face is given the
// world cannot take a bicho, dummy or ente in: every operation that needs one refuses (1).
#pragma once

#include <cstdint>

class PoligonoMapa;
class TramoPoligono;

class Bicho;
class Dummy;
class Ente;

// Bits of a bicho's world marks (`marcasMundo`).
constexpr uint8_t MARCA_EN_MUNDO = 0x01;  // in `bichos`, or queued for it
constexpr uint8_t MARCA_BORRADO = 0x04;  // queued for deletion

// Bits of a dummy's flag word.
constexpr int32_t DUMMY_MOSTRADO = 0x01;  // in `conjuntoDibujo`
constexpr int32_t DUMMY_REGISTRADO = 0x02;  // in `dummies`
constexpr int32_t DUMMY_FUERA_DE_ACTIVOS = 0x20;  // leaves `dummiesActivos` when hidden

// Bit 0 of an ente's mark: the ente is in `entes`.
constexpr uint8_t MARCA_ENTE_EN_MUNDO = 0x01;

class InterfazEntidadesMundo {
public:
    virtual ~InterfazEntidadesMundo() = default;

    // ---- Bichos ----
    // The role lists the bicho is in or has been queued for, one bit per list.
    virtual uint16_t GetBitsListas(const Bicho* b) = 0;
    virtual void SetBitsListas(Bicho* b, uint16_t bits) = 0;
    virtual uint8_t GetMarcasMundo(const Bicho* b) = 0;
    virtual void SetMarcasMundo(Bicho* b, uint8_t marcas) = 0;
    // The visit stamp at which the bicho was last visited.
    virtual uint32_t GetMarcaVisita(const Bicho* b) = 0;
    virtual void SetMarcaVisita(Bicho* b, uint32_t marca) = 0;
    // The bicho's dummy, or null.
    virtual Dummy* GetDummy(const Bicho* b) = 0;
    // Highlight graphics: prepared when the bicho enters a flash list (argument 0), switched off
    // (state 0) and stepped out when it leaves one.
    virtual void CreaSiluetaFlash(Bicho* b, int32_t valor) = 0;
    virtual void ActivaSiluetaFlash(Bicho* b, int32_t estado) = 0;
    virtual int32_t LiberaSiluetaFlash(Bicho* b) = 0;
    // 1: the bicho's dummy is appended to the world's `dummiesActivos`; 0: every node of that
    // list holding it is unlinked.
    virtual void RegistraDummyEnMundo(Bicho* b, int32_t estado) = 0;
    // Deletes the bicho through its virtual destructor.
    virtual void DestruyeBicho(Bicho* b) = 0;

    // ---- Dummies ----
    virtual bool IsInicializado(const Dummy* d) = 0;
    virtual Bicho* GetDueno(const Dummy* d) = 0;
    virtual int32_t GetFlags(const Dummy* d) = 0;
    virtual void SetFlags(Dummy* d, int32_t flags) = 0;
    // Sets or clears the shown bit (and whatever the dummy does with it).
    virtual void SetMostrado(Dummy* d, bool mostrado) = 0;
    // Releases the dummy's parts, then clears every tracked reference to it.
    virtual void LiberaDummy(Dummy* d) = 0;
    virtual void DesenlazaReferencias(Dummy* d) = 0;
    // Frees the dummy.
    virtual void DestruyeDummy(Dummy* d) = 0;

    // ---- Entes ----
    virtual uint8_t GetMarca(const Ente* e) = 0;
    virtual void SetMarca(Ente* e, uint8_t marca) = 0;
    // Deletes the ente through its virtual destructor.
    virtual void DestruyeEnte(Ente* e) = 0;
    // ---- Where things stand (for the spatial queries); nothing is placed until filled ----
    virtual void GetPosicion(const Bicho*, float posicion[3]) { posicion[0] = posicion[1] = posicion[2] = 0.0f; }
    virtual PoligonoMapa* GetPoligono(const Bicho*) { return nullptr; }
    virtual int32_t GetEscenario(const Bicho*) { return -1; }
    // A bicho's kind words (0 to 2); bits the queries test against masks.
    virtual uint32_t GetPalabraTipo(const Bicho*, int32_t) { return 0; }
    virtual void GetPosicionDummy(const Dummy*, float posicion[3]) { posicion[0] = posicion[1] = posicion[2] = 0.0f; }
    virtual PoligonoMapa* GetPoligonoDummy(const Dummy*) { return nullptr; }

    // ---- What the registries and spatial queries ask (nothing until filled) ----
    virtual uint32_t GetAngulo(const Bicho*) { return 0; }
    // The bicho's name (null: no name to keep unique), and a new one for it.
    virtual const char* GetNombre(const Bicho*) { return nullptr; }
    virtual void SetNombre(Bicho*, const char*) {}
    // The kind code its behaviour publishes (0..129; 4 a fence), and the kind data with it.
    virtual int32_t GetTipo(const Bicho*) { return -1; }
    virtual void* GetDatosTipo(const Bicho*) { return nullptr; }
    // The bicho it is attached to as a carried item, or null.
    virtual Bicho* GetPortador(const Bicho*) { return nullptr; }
    virtual void SetVisible(Bicho*, bool) {}
    // Whether the other bicho lies within the bicho's handling radius.
    virtual bool IsEnRadioManejo(const Bicho*, const Bicho*) { return false; }
    // The two edges a hook bicho's behaviour joins; false when it holds no two edges.
    virtual bool GetTramosGancho(const Bicho*, TramoPoligono* [2]) { return false; }
    // ---- Drawing: the graphics of a bicho (or a dummy) of a shown scenario prepare for the frame;
    // nothing until the drawing of entities is handed over ----
    virtual void PreparaPintado(Bicho*) {}
    virtual void PreparaPintadoDummy(Dummy*) {}
};
