// The logical postures' answers to the bichos' faces, added to the motors' answers of the same
// faces: the approach data, the logical state and the weapon aimer of a bicho (made, released,
// saved and loaded), approach data read by type name, and what the shooter, the health part and
// the watcher ask of a bicho's logical state. The game's installer (`InstalacionJuego`) installs
// these in place of the motors' classes; each says which parts it fills (`IsParteLlena`).
#pragma once

#include "Juego/Motores/CarasMotor.h"

// The part of the game these classes add, as the faces name it.
inline constexpr const char* PARTE_POSTURAS = "logical postures";

class ServiciosNavegacionBichoJuego : public ServiciosNavegacionBicho {
public:
    bool IsParteLlena(const char* dueno) const override;
    DatosAproximacion* LeeDatosAproximacion(const NodoDatos* nodo) override;
    bool IsDatosAproximacionInicializados(const DatosAproximacion* datos) override;
    void DestruyeDatosAproximacion(DatosAproximacion* datos) override;
    // Initialised, given the bicho, and put in the state the node names (NORMAL without one);
    // null when the node names an unknown state.
    EstadoLogico* CreaEstadoLogico(const NodoDatos* nodo, Bicho* bicho) override;
    void DestruyeEstadoLogico(EstadoLogico* estado) override;
    AnimacionApuntado* CreaApuntador() override;
    int32_t IniciaApuntador(AnimacionApuntado* apuntador, Bicho* bicho, const Vector3D& punto, int32_t animacion,
                            bool mantener) override;
    bool PasoApuntador(AnimacionApuntado* apuntador) override;
    void SetObjetivoApuntador(AnimacionApuntado* apuntador, const Vector3D& punto) override;
    // Stopped, then deleted.
    void DestruyeApuntador(AnimacionApuntado* apuntador) override;
};

class ServiciosGrabaBichoPosturas : public ServiciosGrabaBichoJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    void* Crea(ParteGrabada tipo, Bicho* bicho) override;
    int32_t Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho* bicho) override;
};

class ServiciosColocacionPosturas : public ServiciosColocacionJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    // A definition of the named type alone; null for an unknown type or one that needs keys.
    DatosAproximacion* LeeDatosAproximacionNombrados(const char* nombre) override;
};

class ServiciosMuertePosturas : public ServiciosMuerteJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    int32_t GetAnimacionHerido(Bicho* bicho) override;
    int32_t GetAnimacionMorir(Bicho* bicho) override;
    int32_t GetAnimacionQuieta(Bicho* bicho, int32_t animacion) override;
    bool IsTumbadoOAgachado(Bicho* bicho) override;
};

class ServiciosVigiladorPosturas : public ServiciosVigiladorJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    int32_t GetEstadoLogico(Bicho* bicho) override;
};

class ServiciosDisparadorPosturas : public ServiciosDisparadorJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool TieneEstadoLogico(Bicho* bicho) override;
    AnimacionesArma GetAnimacionesArma(Bicho* bicho) override;
    bool TienePosturaPropia(Bicho* bicho) override;
    float GetAlturaEstado(Bicho* bicho) override;
    bool IsEnVentana(Bicho* bicho) override;
    void SetTipoArmaEstado(Bicho* bicho, int32_t tipo) override;
};

// Reads a named position's logical state (`PonLeeEstadoLogico`).
int32_t LeeEstadoLogicoPosicion(const NodoDatos* nodo, int32_t& indice, const char* contexto);
