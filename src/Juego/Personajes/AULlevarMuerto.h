// Carrying bodies (action 14): a player character walks to a dead or stunned character, takes it
// up (or drags it, with "ARRASTRAR"), walks, swims or dives with it, goes through passages, and
// then puts it down, throws it out of a window, at a ladder access or into the water, or buries it
// in soft ground. The body stays a world entity: while carried it rides in the character's towed
// list ("REMOLQUE"), out of the world lists, its graphics hooked to the carrier's.
//
// The action survives a teleport (the body goes along); any order that replaces it, and any
// impact, put the body down next to the character.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class PoligonoMapa;

class AULlevarMuerto : public AccionUsuario {
public:
    static constexpr int32_t ID = 14;

    enum EstadoLlevar : int32_t {
        LLEVAR_QUIETO = 0,
        LLEVAR_A_CUERPO = 1,  // walking to the body
        LLEVAR_CARGANDO = 2,  // holding it, still
        LLEVAR_ANDANDO = 3,  // walking with it
        LLEVAR_LEVANTANDOSE = 4,  // standing up before taking it
        LLEVAR_A_PASO = 5,  // walking to a passage
        LLEVAR_A_OBJETIVO = 6,  // walking to a throw target
        LLEVAR_ENCARANDO_OBJETIVO = 7,
        LLEVAR_A_PUNTO_LANZAMIENTO = 8,  // walking to the shore to throw into the water
        LLEVAR_A_ENTIERRO = 9,  // walking to a burial point
        LLEVAR_ENCARANDO_PUNTO = 10,
        LLEVAR_PAD = 11,
        LLEVAR_A_PUERTA = 12,  // walking to an interior door
        LLEVAR_TECLADO = 13,
    };

    // The kinds of carrying the motor plays.
    static constexpr int32_t CARGA_A_HOMBROS = 0;
    static constexpr int32_t CARGA_ARRASTRANDO = 1;
    static constexpr int32_t CARGA_BUCEANDO = 5;

    // The events the body receives.
    static constexpr int32_t EVENTO_COGIDO = 197;
    static constexpr int32_t EVENTO_SOLTADO = 198;
    static constexpr int32_t EVENTO_ARRASTRADO = 201;
    static constexpr int32_t EVENTO_YA_NO_ARRASTRADO = 202;
    static constexpr int32_t EVENTO_ELIMINADO = 270;

    // The status-record bits it writes: bodies may be picked up; a body is held.
    static constexpr uint32_t PUEDE_COGER_CUERPO = 0x1;
    static constexpr uint32_t LLEVA_CUERPO = 0x20000000;
    static constexpr int32_t RESULTADO_LLEVANDO = 3;

    // Clears every field (`correr` 1), then the base; preloads the landing sound; `arrastrar` from
    // "ARRASTRAR".
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // An impact, once: the body is put down first, then the behaviour takes the damage.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // The movement stopped; a body still held is put down next to the character.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != LLEVAR_QUIETO; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetCuerpo() const { return cuerpo; }
    bool IsArrastrar() const { return arrastrar != 0; }
    uint32_t GetAnguloLanzamiento() const { return anguloLanzamiento; }
    bool IsDesaparece() const { return desaparece != 0; }
    // Whether the body is held in this character's towed list.
    bool IsCuerpoLlevado() const;

    // From a character on dry walkable ground, the shore point from which to throw into the water
    // at `punto` of its own scene (the first ground he may stand on from the water towards him),
    // with its polygon and the heading to face; false otherwise.
    static bool BuscaPuntoOrilla(const Bicho* personaje, const Vector3D& punto, PoligonoMapa* poligono,
                                 Vector3D* salida, PoligonoMapa** salidaPoligono, uint32_t* angulo);
    // Whether a window lets bodies out: one read from data always, its clone only with ground
    // found below the outside.
    static bool VentanaPermiteLanzar(const Bicho* ventana);

private:
    void SigueCargando();
    void CogeCadaver(const Orden& orden);
    void TiraMuerto(const Orden& orden);
    void TiraMuertoAPos(const Orden& orden);
    void Entierra(const Orden& orden);
    void AndaConCuerpo(const Orden& orden);
    void DejaDeIr();
    void AvanzaSegunPad(const Orden& orden);
    void UsaPaso(const Orden& orden);
    void ControlTeclado(const Orden& orden);
    bool PuertaInterior(const Orden& orden);

    bool IsCuerpoValido() const;
    // The interior door has its record and is neither locked nor closed by an event.
    bool IsPuertaLibre() const;
    void CogeCuerpo();
    // Puts the body down at a point (or out of the window target).
    void SueltaCuerpo(const Vector3D& punto, PoligonoMapa* poligono);
    void SueltaEnObjetivo();
    void EntierraCuerpo();
    void SueltaCuerpoEnSuelo();
    void OcultaCuerpo();
    void SonidoCaida(const Vector3D& punto, int32_t escena);
    void CruzaTransfer();
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = LLEVAR_QUIETO;
    Bicho* cuerpo = nullptr;
    Bicho* objetivo = nullptr;
    Bicho* paso = nullptr;
    Bicho* puerta = nullptr;
    uint8_t arrastrar = 0;
    uint32_t anguloLanzamiento = 0;
    Vector3D puntoLanzamiento{0.0f, 0.0f, 0.0f};
    PoligonoMapa* poligonoLanzamiento = nullptr;
    Vector3D puntoEntierro{0.0f, 0.0f, 0.0f};
    PoligonoMapa* poligonoEntierro = nullptr;
    uint8_t padActivo = 0;
    uint8_t tecladoActivo = 0;
    int32_t correr = 1;
    uint8_t desaparece = 0;
};
