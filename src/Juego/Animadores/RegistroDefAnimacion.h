// The one owner of every animation definition while missions run. Definitions listed under a
// named macro group are shared: the first representation that names the group reads the block,
// every later one naming the same group (without regard to case) gets the same definition for
// that animation. Definitions outside groups belong to the representation that read them.
#pragma once

#include "Juego/Animadores/DefAnimacion.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class NodoDatos;
class Representacion;

class RegistroDefAnimacion {
public:
    struct GrupoMacro {
        std::string nombre;
        std::vector<std::pair<int32_t, std::unique_ptr<DefAnimacion>>> definiciones;
    };

    // Deletes every definition and group; the registry becomes inactive.
    void Vacia();
    // Deletes every definition and group and stays active, for the next mission's
    // representations: what one mission read goes with it.
    void Reinicia();
    // The definition for one block of a representation's sequence list: null when the block is
    // missing, its "SEC" names no animation, or the definition cannot be read (`error` then says
    // why). An empty group name is no group.
    const DefAnimacion* ObtenDefinicion(const Representacion* representacion, const NodoDatos* bloque,
                                        const char* grupo, bool silencioso, std::string* error = nullptr);

    bool IsActivo() const { return activo; }
    void SetActivo() { activo = true; }
    const std::vector<std::unique_ptr<GrupoMacro>>& GetGrupos() const { return grupos; }
    size_t GetNumSinCompartir() const { return sinCompartir.size(); }
    // Every definition the registry holds, shared and unshared.
    size_t GetNumDefiniciones() const;

private:
    bool activo = false;
    std::vector<std::unique_ptr<GrupoMacro>> grupos;
    std::vector<std::unique_ptr<DefAnimacion>> sinCompartir;
};

// The registry of the running missions, which the game's installer makes active and empties and
// deletes when it is taken back; null when none was made. It holds one mission's definitions at
// a time: the animators' services empty it when a mission starts and when it ends, with the
// representations that point at them.
extern RegistroDefAnimacion* g_RegistroDefAnimacion;
