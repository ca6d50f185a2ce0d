// The life of a character and its way of being wounded, dying and lying dead. A behaviour embeds
// one by value, binds it to its bicho and movement manager, runs `Actualiza` every tick, hands
// it the impacts and the health events, and reads `PonHerido` to know whether its own logic may
// run. Four states: normal, wounded, dying, dead; allies on easy difficulty (and the dog always)
// can be revived from the last two.
#pragma once

#include <cstdint>

#include "Juego/Mapa/DescImpacto.h"
#include "base/Vectores.h"

class Bicho;
class Dummy;
class FlujoGrabaCarga;
class GestorMovimiento;
class PoligonoMapa;

// The states and notices.
enum EstadoSalud : int32_t { SALUD_NORMAL = 0, SALUD_HERIDO = 1, SALUD_MURIENDO = 2, SALUD_MUERTO = 3 };
enum AvisoSalud : int32_t { AVISO_NADA = 1, AVISO_OCUPADO = 2, AVISO_TERMINADO = 3 };

// The events the part answers.
constexpr int32_t EVENTO_REVIVE = 112;
constexpr int32_t EVENTO_CUERPO_COGIDO = 197;
constexpr int32_t EVENTO_CUERPO_DEJADO = 198;
constexpr int32_t EVENTO_CUERPO_COGIDO_B = 201;
constexpr int32_t EVENTO_CUERPO_DEJADO_B = 202;

// The death kind an impact gives: from the impact code first, then the physical state, then the
// restraint bits of the state words. `sueloTerreno` is the terrain kind of the floor underfoot.
int32_t CalculaTipoMuerte(int32_t codigoImpacto, int32_t estadoFisico, uint32_t palabra6, uint32_t palabra7,
                          int32_t sueloTerreno);

// At each mission's start: clears the cached indices of the global parameters and the next code
// of every sound group, so that two runs of one mission behave the same.
void ReiniciaParametrosMuerte();

// The last failure's message (the global parameter found missing); empty before any.
const char* GetErrorMuerte();

// The next code of a sound group 0 to 4, advancing the group (shared by every character); null
// for an unknown group.
const char* GetSonidoGrupo(int32_t grupo);
// The terrain kind of the floor the bicho stands on; -1 without a floor.
int32_t TerrenoSuelo(const Bicho* bicho);
// The percentage of its pieces a uniform keeps after a death by an impact code; 0 outside 0 to 24.
int32_t GetPorcentajeUniforme(int32_t codigoImpacto);

class GestorMuerte {
public:
    GestorMuerte();

    // 0, or 1 when "QUIERO_CADAVERES" is missing (`GetErrorMuerte` names it; corpses wanted then).
    int32_t Inicializa(const void* nodo, uint8_t reaccionQuemado);
    // Binds the owner and computes its initial life: 0, or 1 when the life multiplier of its side
    // and difficulty is missing (multiplier 1 then; `GetErrorMuerte` names it).
    int32_t SetDueno(Bicho* bicho);
    void QuitaDueno() { dueno = nullptr; }
    int32_t SetGestorMovimiento(GestorMovimiento* gestor)
    {
        gestorMovimiento = gestor;
        return 0;
    }
    void QuitaGestorMovimiento() { gestorMovimiento = nullptr; }
    void Libera() { inicializado = 0; }
    uint8_t LiberaConAviso();
    void Reinicia();
    void Nada() {}

    void Actualiza();
    void RecibeImpacto(const ImpactoBicho& impacto);
    void CalculaDano(const ImpactoBicho& impacto, int32_t& vida, int32_t& tipo) const;
    void AplicaDano(const ImpactoBicho& impacto, int32_t vida, int32_t tipo);
    void RecibeEvento(int32_t codigo, void* parametro);
    int32_t PonHerido();
    int32_t GetEstadoSalud() const;
    void TerminaQuemado();
    void CambiaEstado(int32_t nuevo);
    // Saves (non-zero) or loads (0) the record; 0, or 1 on failure.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // The life written to the bicho; -1 when a multiplier was missing (the life is still set).
    int32_t CalculaVidaInicial();

    // ---- Fields, in their order ----
    Bicho* dueno = nullptr;
    GestorMovimiento* gestorMovimiento = nullptr;
    int32_t estado = SALUD_NORMAL;
    int32_t aviso = AVISO_NADA;
    int32_t tipoMuerte = 0;
    int32_t sujecion = 0;  // 0 free, 1 tied, 2 stunned
    int32_t ticksGiro = -1;
    int32_t ticksAnimacion = -1;
    int32_t retardoVida = -1;
    int32_t ticksQuemado = -1;
    int32_t vidaPendiente = -1;
    int32_t ticksCadaver = -1;
    uint8_t desplazaCuerpo = 1;
    uint8_t camaraACuerpo = 0;
    int32_t animacion = -1;
    uint32_t pasoGiro = 0;
    uint32_t flagsGuardados[2] = {};
    uint8_t sinAnimacionHerido = 0;
    uint8_t reaccionQuemado = 1;
    uint8_t inmuneFuego = 0;
    uint8_t aterrizajePendiente = 0;
    uint8_t quiereCadaveres = 1;
    int32_t impactoMortal = 0;
    uint8_t inicializado = 0;

private:
    void EntraNormal();
    void EntraHerido();
    void EntraMuriendo();
    void EntraMuerto();
    void Revive();
    void ReanudaMovimiento();
    void PausaMovimiento();
    void ParaMovimiento();
    void ActualizaVidaPendiente();
    void ActualizaMuriendo();
    void AnimaExplosionQuieta();
    bool Revivible() const;
    void AplicaQuemado();
    // The steps of the presentation (animations, voices, spin, uniform, corpse).
    void EligeAnimacion();
    void PonAnimacionEstado();
    // Sets (or clears) the rest animation of the owner and of its dummy.
    void PonAnimacionReposo(int32_t animacion, bool activa);
    void VisteCadaver();
    const char* GetSonidoHerida() const;
    const char* GetSonidoMuerte() const;
    void EmiteGritoQuemado();
    bool BuscaPuntoHuida(Vector3D& punto, PoligonoMapa*& poligono);
    void DesplazaCuerpo();
    // The main animation request cancelled on the bicho and its dummy.
    void CancelaAnimacionPrincipal();
    // Flames put on (with the burnt animation set) or off on the bicho and its dummy.
    void PonLlamas(bool encendidas);
    void EmiteVoces(int32_t muriendo);
    void IniciaGiroMuerte();
    void DeterioraUniforme();
    void TickMuerto();
    void RegistraAgresor(const ImpactoBicho& impacto);
};
