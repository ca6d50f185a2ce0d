// The face through which the world keeps its bichos and entes (`InterfazEntidadesMundo`), over
// the real `Bicho` and `Ente`. Dummies belong to a part of the game not built yet: until then no
// dummy is ever ready (the world refuses every one). The flash lists reach the bicho's own
// highlight.
#pragma once

#include "Juego/Mundo/InterfazEntidadesMundo.h"

class EntidadesMundo : public InterfazEntidadesMundo {
public:
    // The one face the game hands to its world.
    static EntidadesMundo& Instancia();

    uint16_t GetBitsListas(const Bicho* b) override;
    void SetBitsListas(Bicho* b, uint16_t bits) override;
    uint8_t GetMarcasMundo(const Bicho* b) override;
    void SetMarcasMundo(Bicho* b, uint8_t marcas) override;
    uint32_t GetMarcaVisita(const Bicho* b) override;
    void SetMarcaVisita(Bicho* b, uint32_t marca) override;
    Dummy* GetDummy(const Bicho* b) override;
    void CreaSiluetaFlash(Bicho* b, int32_t valor) override;
    void ActivaSiluetaFlash(Bicho* b, int32_t estado) override;
    int32_t LiberaSiluetaFlash(Bicho* b) override;
    void RegistraDummyEnMundo(Bicho*, int32_t) override {}
    void DestruyeBicho(Bicho* b) override;

    bool IsInicializado(const Dummy*) override { return false; }
    Bicho* GetDueno(const Dummy*) override { return nullptr; }
    int32_t GetFlags(const Dummy*) override { return 0; }
    void SetFlags(Dummy*, int32_t) override {}
    void SetMostrado(Dummy*, bool) override {}
    void LiberaDummy(Dummy*) override {}
    void DesenlazaReferencias(Dummy*) override {}
    void DestruyeDummy(Dummy*) override {}

    uint8_t GetMarca(const Ente* e) override;
    void SetMarca(Ente* e, uint8_t marca) override;
    void DestruyeEnte(Ente* e) override;
};
