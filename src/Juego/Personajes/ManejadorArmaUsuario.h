// The weapon handler the player behaviour is given in the running game: it plays the draw,
// holster and firing animations of the character's posture, carries out every shot as an action
// of the action geometry (the action number chosen by weapon, target kind and whether the
// character is at a window), spends ammunition from the carried weapon items, keeps the reload
// time of the weapon and the difficulty, and runs the machine gun's eight-shot sweeping burst.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Juego/Personajes/ManejadorArma.h"
#include "base/Vectores.h"

// The six reload times, in the order the handler keeps them.
enum IndiceRecarga : int32_t {
    RECARGA_PISTOLA = 0,
    RECARGA_ARPON = 1,
    RECARGA_METRALLETA = 2,
    RECARGA_RIFLE_CORTO = 3,
    RECARGA_BAZOOKA = 4,
    RECARGA_TIRACHINAS = 5,
    NUM_RECARGAS = 6,
};
// The 18 global-parameter keys of the reload times: the stem of the weapon (in the order above)
// followed by "FACIL", "NORMAL" or "DIFICIL".
constexpr int32_t NUM_CLAVES_RECARGA = NUM_RECARGAS * 3;
// The key of a weapon's reload time at a difficulty (0 easy, 1 normal, 2 hard), written into
// `buffer` (at least 32 bytes); false outside the ranges.
bool GetClaveRecarga(int32_t recarga, int32_t dificultad, char* buffer, int32_t tamano);

// The names of the draw, holster and firing animations the handler plays, one by one from 0
// (every weapon, use and posture it has one for); null past the last.
const char* GetNombreAnimacionManejador(int32_t indice);

// The burst: eight shots, one a tick, 3 degrees apart unless the distance asks for another step.
constexpr int32_t DISPAROS_RAFAGA = 8;
constexpr uint32_t PASO_RAFAGA_BASE = 35791394u;  // 3 degrees as a binary angle

// What one shot of the handler sent: the action of the action geometry it carried out (the
// target's impact, mark and sounds follow from the action), or the event it told the target
// itself (the slingshot's stone); `destino` names the bicho aimed at or the owner of the dummy
// aimed at, and is empty for a point.
struct EnvioArma {
    int32_t accion = -1;  // -1 for an event
    int32_t evento = 0;  // 0 for an action
    std::string destino;
};
// The sends kept until the run's trace takes them: the oldest go past this many.
constexpr size_t MAXIMO_ENVIOS_ARMA = 16;

class ManejadorArmaUsuario : public ManejadorArma {
public:
    ManejadorArmaUsuario() = default;
    ~ManejadorArmaUsuario() override;
    ManejadorArmaUsuario(const ManejadorArmaUsuario&) = delete;
    ManejadorArmaUsuario& operator=(const ManejadorArmaUsuario&) = delete;

    int32_t Inicializa(const NodoDatos* nodo) override;
    void Libera() override;
    bool IsConfigurado() const override { return configurado != 0; }
    int32_t SetDueno(Bicho* nuevoDueno, ComporUsuario* nuevoCompor) override;
    void Actualiza() override;
    void RellenaEstado(ParametrosPersonaje& parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t ReenganchaTrasCarga(int32_t bandera, ComporUsuario* nuevoCompor) override;

    int32_t SeleccionaArma(int32_t codigo) override;
    int32_t AplicaArmaPedida() override;
    int32_t AplicaArmaPedidaApostado() override;
    int32_t SeleccionaPistolaCargada() override;
    int32_t SeleccionaMejorArma() override;
    int32_t QuitaArma() override;
    int32_t GetArmaEnMano() const override { return armaEnMano; }
    int32_t GetArmaPedida() const override { return armaPedida; }

    int32_t Desenfunda() override;
    int32_t PideEnfundar() override;
    void Enfunda() override;

    int32_t DisparaABicho(Bicho* objetivo) override;
    int32_t DisparaADummy(Dummy* objetivo) override;
    int32_t DisparaAPosicion(float x, float y, float z, int32_t poligono) override;
    bool PuedeDispararABicho(Bicho* objetivo) override;
    bool PuedeDispararADummy(Dummy* objetivo) override;
    bool PuedeDispararAPosicion(float x, float y, float z) override;

    int32_t GetOperacion() const override { return operacion; }
    int32_t GetFase() const override { return fase; }
    bool IsDesenfundada() const override { return desenfundada != 0; }
    bool IsConMunicion() const override;
    bool IsDisparando() const override;
    bool IsLibre() const override { return fase != FASE_ARMA_EN_CURSO; }
    int32_t GetTiempoRecarga(int32_t codigo) const override;
    void Detiene() override;

    // ---- Read by tests and the run's traces ----
    bool IsApostado() const { return apostado != 0; }
    bool IsEnfundadoPendiente() const { return enfundadoPendiente != 0; }
    int32_t GetAnimacion() const { return animacion; }
    int32_t GetEnfriamiento() const { return enfriamiento; }
    bool IsRafagaActiva() const { return rafagaActiva != 0; }
    int32_t GetDisparosRafaga() const { return disparosRafaga; }
    uint32_t GetPasoRafaga() const { return pasoRafaga; }
    uint32_t GetAnguloRafaga() const { return anguloRafaga; }
    float GetDistanciaRafaga() const { return distanciaRafaga; }
    Bicho* GetDueno() const { return dueno; }
    // What the shots sent since the last `OlvidaEnvios`, oldest first (not saved).
    const std::vector<EnvioArma>& GetEnvios() const { return envios; }
    void OlvidaEnvios() { envios.clear(); }

    // The burst's angle step for the distance from its origin to the aimed point (a binary
    // angle): 3 degrees, or the angle that spreads the shots 10 or 15 units apart when 3 degrees
    // would put them closer than 20 or further than 30.
    static uint32_t CalculaPasoRafaga(float distancia);

private:
    // Every field cleared (the handler then is not configured).
    void Vacia();
    // Targets, burst data and animation cleared; operation 0, phase 0.
    void LimpiaOperacion();
    bool IsEnVentana() const;
    // The animation of the weapon and posture column; -1 when the weapon has none there.
    int32_t GetAnimDesenfundar() const;
    int32_t GetAnimEnfundar() const;
    int32_t GetAnimDisparar() const;
    int32_t Animacion(int32_t uso, int32_t codigo) const;
    void PonAnimacion(int32_t indice);
    // The holster of the requested weapon started (the pending path of `Actualiza`).
    void EmpiezaEnfundar();
    bool IsLlevaArma(int32_t codigo) const;
    int32_t ClaseAccion() const;
    bool PruebaBicho(Bicho* objetivo);
    bool PruebaDummy(Dummy* objetivo);
    bool PruebaPosicion(const Vector3D& punto);
    // The start every shot shares: refused (1) while another shot runs, when the target's test
    // failed or while the weapon reloads; otherwise the firing operation begins (0).
    int32_t EmpiezaDisparo(int32_t nuevaOperacion, bool puede);
    void LanzaABicho();
    void LanzaADummy();
    void LanzaAPosicion();
    bool ConsumeMunicion();
    void PreparaRafaga(const Vector3D& objetivo);
    void LanzaDisparo();
    int32_t EscenaVentana() const;
    void Anota(int32_t accion, int32_t evento, const Bicho* destino);
    int32_t OpcionEjecucion() const;

    // ---- Fields, in the order they are saved ----
    int32_t operacion = OPERACION_ARMA_NINGUNA;
    int32_t fase = FASE_ARMA_QUIETA;
    int32_t armaEnMano = CODIGO_ARMA_NINGUNA;
    int32_t armaPedida = CODIGO_ARMA_NINGUNA;
    Vector3D posicionObjetivo;
    uint8_t configurado = 0;
    uint8_t desenfundada = 0;
    uint8_t apostado = 0;
    uint8_t enfundadoPendiente = 0;
    int32_t animacion = -1;
    Bicho* dueno = nullptr;
    Bicho* bichoObjetivo = nullptr;
    Dummy* dummyObjetivo = nullptr;
    ComporUsuario* compor = nullptr;  // not saved
    int32_t tiemposRecarga[NUM_RECARGAS] = {};
    int32_t enfriamiento = 0;
    uint8_t rafagaActiva = 0;
    int32_t cuentaRafaga = 0;
    int32_t disparosRafaga = 0;
    uint32_t anguloRafaga = 0;
    uint32_t pasoRafaga = 0;
    Vector3D origenRafaga;
    float distanciaRafaga = 0.0f;
    float alturaRafaga = 0.0f;
    std::vector<EnvioArma> envios;  // not saved
};
