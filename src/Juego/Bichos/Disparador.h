// The part of a computer-controlled character's behaviour that handles firearms: it chooses the
// weapon in hand from what the owner carries, draws and holsters it with the owner's weapon
// animations, aims at a point, an entity or an object (the point of a placed object, a dummy),
// fires through the weapon's shot
// object and the firing timer, and gives up when the line of fire is lost. Its configuration node
// is "DISPARADOR"; the behaviour binds it to its bicho and runs it every tick.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ListaArmas.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "base/Vectores.h"

class Bicho;
class Dummy;
class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;
class TemporizadorDisparo;

enum EstadoDisparador : int32_t {
    DISPARADOR_NADA = 0,
    DISPARADOR_DISPARANDO = 1,
    DISPARADOR_REPOSO = 2,
    DISPARADOR_ENFUNDANDO = 3,
    DISPARADOR_APUNTADO_TERMINADO = 4,
    DISPARADOR_DESENFUNDANDO = 5,
    DISPARADOR_LISTO = 6,
    DISPARADOR_OBJETIVO_PERDIDO = 7,
};

enum TipoObjetivoDisparo : int32_t {
    OBJETIVO_NINGUNO = 0,
    OBJETIVO_RECTO = 1,
    OBJETIVO_POSICION = 2,
    OBJETIVO_BICHO = 3,
    OBJETIVO_OBJETO = 4,
    OBJETIVO_PUNTO_LIBRE = 5,
    OBJETIVO_PUNTO = 6,
};

// Plays the owner's draw (1), holster (2), aim (3) and hold (4) animations.
class ControlApuntado {
public:
    void Reinicia();
    // Binds the owner and reads the record of its animation set (`animacion`, its name).
    void SetDueno(Bicho* bicho, const char* animacion);
    // A new mode (the same one does nothing), with the aim point when given.
    void PonModo(int32_t nuevo, const Vector3D* punto);
    void Actualiza(const Vector3D& punto);
    void Termina();
    // The mode, the frames, the animations, the weapon's record and the aim point (not the owner):
    // 0, or 1 when the stream fails or a value read is one no mode can hold.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // No mode, or the frames of the playing animation have run out.
    bool IsTerminado() const { return modo == 0 || frame >= numFrames; }

    uint8_t configurado = 0;
    Bicho* dueno = nullptr;
    int32_t modo = 0;
    uint8_t registroArma[24] = {};
    int32_t frame = 0;
    int32_t numFrames = 0;
    int32_t animacion = -1;
    int32_t animacionArma = -1;
    Vector3D punto;

private:
    void Para();
};

class Disparador {
public:
    Disparador() = default;
    ~Disparador() { Libera(); }
    Disparador(const Disparador&) = delete;
    Disparador& operator=(const Disparador&) = delete;

    // 1 without a node, else 0 (configured).
    int32_t Inicializa(const NodoDatos* nodo);
    // Binds the owner, whose animation set is named `animacion`, and adds the behaviour's own
    // weapon of that kind when it is not 0.
    int32_t SetDueno(Bicho* bicho, const char* animacion, int32_t tipoArmaPropia);
    void QuitaDueno();
    void Libera();
    void Actualiza();
    void RecibeEvento(int32_t codigo, Bicho* objeto);

    bool SeleccionaArma(int32_t tipoArma);
    void SeleccionaPrimeraArma();
    void ActualizaArmaEnMano();
    bool TieneArmaUtil(int32_t tipoArma);
    bool IsArmaEnManoUsable() const;

    bool Desenfunda();
    void Enfunda();
    bool DesenfundaSiEnfundado();
    bool EnfundaSiDesenfundado();
    bool Dispara();
    bool DisparaAPosicion(const Vector3D& punto, PoligonoMapa* sector);
    bool DisparaAPuntoLibre(const Vector3D& punto, PoligonoMapa* sector);
    bool PreparaDisparoBicho(Bicho* objetivo);
    bool PreparaDisparoObjetivo(const Vector3D& punto, PoligonoMapa* sector);
    bool PreparaDisparoObjeto(Dummy* objeto);
    // At the reference's object point when it holds one, else at its bicho; false when it names
    // neither.
    bool DisparaAObjetivo(const ReferenciaObjetivo& objetivo);
    void TerminaDisparo();
    void Cancela();
    void PonEstadoEnReposo() { estado = DISPARADOR_REPOSO; }
    void PonEstadoListo() { estado = DISPARADOR_LISTO; }
    // A target equal to the reference's bicho or object point counts as in the line of fire (null
    // clears).
    void FuerzaObjetivo(const ReferenciaObjetivo* referencia);

    int32_t GetModoRafaga() const;
    void SetModoRafaga(int32_t modo);
    void PonModoRafaga3() { SetModoRafaga(3); }
    void AvanzaModoRafaga();

    const char* GetNombreTipoArmaEnMano() const;
    // The model name of the kind in hand into a buffer of that size.
    void GetNombreModeloArma(char* buffer, int32_t longitud) const;
    // Saves (non-zero) or loads (0) the weapon in hand, the own weapon's kind, the state, the drawn
    // byte, the target and the forced target (tracked references), the aim and the firing timer.
    // A load binds the shooter to `propietario`, the bicho whose part it is (its current owner
    // when null): the aim, the weapon list and the timer. 0, or 1 when the block is short or holds
    // a value the shooter cannot.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo, Bicho* propietario = nullptr);
    // Once the owner's carried items are loaded too, the weapon in hand the save named is found
    // among them (the best one when it is gone); nothing when none is waiting.
    void ReanudaTrasCarga();

    uint8_t configurado = 0;
    Bicho* dueno = nullptr;
    int32_t estado = DISPARADOR_NADA;
    ControlApuntado apuntado;
    ListaArmas armas;
    TemporizadorDisparo* temporizador = nullptr;
    uint8_t hayArmaEnMano = 0;
    EntradaArma armaEnMano;
    uint8_t disparoRecto = 0;
    uint8_t desenfundado = 0;
    uint8_t listaCambiada = 0;
    int32_t tipoObjetivo = OBJETIVO_NINGUNO;
    // The target entity (type 3) or object point (type 4), followed while it exists.
    ReferenciaObjetivo objetivo;
    Vector3D puntoObjetivo;
    PoligonoMapa* sectorObjetivo = nullptr;
    Vector3D puntoMira;
    uint8_t objetivoForzado = 0;
    ReferenciaObjetivo referenciaForzada;
    int32_t tipoArmaEnMano = 0;

private:
    struct Guardado;
    Bicho* ObjetivoBicho() const { return objetivo.GetDummy() == nullptr ? objetivo.GetBicho() : nullptr; }
    Dummy* ObjetivoObjeto() const { return objetivo.GetDummy(); }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo, Guardado& g);
    int32_t CargaAntigua(FlujoGrabaCarga* flujo, Bicho* propietario);
    void AplicaCarga(const Guardado& g, Bicho* propietario);
    void PonEnMano(const EntradaArma& entrada);
    // The weapon in hand takes the shot object a load read for it, when it is of its kind; the
    // loaded one goes otherwise.
    void AdoptaDisparoCargado();
    bool IniciaFuego(int32_t tipo);
    bool GastaMunicion();
    void Evalua();
    void SigueObjetivo();
    bool LineaDeTiro() const;
    bool IsObjetivoForzado() const;
    bool MantieneRumbo() const;
    bool DisparaTiro();
    int32_t EscenaAjena(int32_t escena) const;
    void LiberaVentana();

    // The weapon in hand a load named before the owner's items were there to find it in: its
    // owner, item, magazine and magazine's owner (only compared, never followed).
    uint8_t armaPendiente = 0;
    Bicho* refsPendientes[4] = {};
    // The shot object of the weapon in hand as a load read it (its weapon kind and the object),
    // kept until the weapon in hand is found again.
    ArmaEnMano disparoCargado;
};
