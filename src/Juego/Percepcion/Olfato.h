// The smell of a bicho: bound to its owner with a reach (the bicho reader gives 50) and switched
// on, it collects every active tick the world's scent sources of other bichos in the nose's scene
// within that reach (3D). The nose is the owner on a floor polygon, else what it rides when that
// stands on one. Only the last active tick's catch is kept; it is not saved.
#pragma once

#include <cstdint>

#include "base/CLista.h"

class Bicho;
class FlujoGrabaCarga;
struct FuenteOlor;

class Olfato {
public:
    static constexpr uint32_t FLAG_ACTIVO = 1;

    Olfato() = default;
    virtual ~Olfato() { olores.Vacia(); }
    Olfato(const Olfato&) = delete;
    Olfato& operator=(const Olfato&) = delete;

    // Released, switched off, given the reach and bound to the owner.
    void Inicializa(Bicho* propietario, float alcance);
    // On or off at once.
    void Activa(bool activo);
    virtual void Libera();
    virtual void Actualiza();
    // The bound byte; when set the bound byte again, the flags, the reach and its square, then
    // the owner. Loading
    // resets first; 1 when the owner cannot be restored (the list is then emptied and the
    // binding dropped).
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsVinculado() const { return vinculado != 0; }
    bool IsActivo() const { return (flags & FLAG_ACTIVO) != 0; }
    float GetRadio() const { return radio; }
    Bicho* GetDueno() const { return dueno; }
    CLista<FuenteOlor*>& GetOlores() { return olores; }
    // Drops a source from the catch (the world is about to free it).
    void Olvida(const FuenteOlor* fuente);

private:
    uint8_t vinculado = 0;
    uint32_t flags = 0;
    float radio = 0.0f;
    float radioCuad = 0.0f;
    Bicho* dueno = nullptr;
    CLista<FuenteOlor*> olores;
};
