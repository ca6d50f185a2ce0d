// The world entity: every thing of a mission with a place in the world (a soldier, an animal, a
// vehicle, a door, a window, a ladder, an item on the floor or in a backpack, a piece of usable
// scenery) is a `Bicho`. A bicho has no behaviour of its own: it is a container of the parts its
// definition names (a behaviour, a motor, an animator or a placed world object, senses, a
// collision volume, a selection zone, a cabin, carried items, a backpack and more). It reads its
// definition, creates its parts in a fixed order, runs them each tick in a fixed order, hands
// its events to its behaviour and releases its parts.
//
// Life: constructed (not loaded, no parts) -> `Lee` or `Crea` (loaded with its parts, or not
// loaded after a failure, and then deleted by the caller) -> the world takes it in and calls
// `PreparaEnMundo` -> `Actualiza` every tick while it is in the world's execution list, events
// at any time -> after a saved game, `Congela` -> deleted by the world, which releases its parts.
//
// The parts built by other parts of the game are held as pointers of their own classes and
// reached through `ServiciosBicho`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/CuerpoBicho.h"
#include "Juego/Navegacion/PosicionRail.h"
#include "base/CLista.h"
#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class Accion;
class Animador;

// The graphics of a bicho that show a highlight.
enum TipoGraficoBicho : int32_t {
    GRAFICO_ANIMADOR = 0,
    GRAFICO_OBJETO_MUNDO = 1,
    GRAFICO_SILUETA = 2,
    GRAFICO_DUMMY = 3,
    GRAFICO_PIEZAS_PUERTA = 4,  // each piece of a door
    GRAFICO_PUERTA_SECTOR = 5,  // both parts of a sector door
};
struct GraficoBicho {
    TipoGraficoBicho tipo;
    void* grafico;  // the animator, world object, silhouette or dummy; null for door pieces
};
class Compor;
class ContadoresAcoso;
class AnimacionApuntado;
class DatosAproximacion;
class Dummy;
class FlujoGrabaCarga;
class EstadoLogico;
class FormaVolumen;
class Habitaculo;
class Mochila;
class Motor;
class NodoDatos;
class ObjetoMundo;
class ObjetosPortados;
class OcupantesRemolque;
class Oido;
class Olfato;
struct ParametrosPersonaje;
class PasajeroBicho;
class PoligonoMapa;
class PosicionNombrada;
struct PosMundo;
struct Vista;
class VolumenColision;

// The part a slot of a bicho holds, and a new part put in a slot (an owned slot deletes the
// part it held), for the slots of plain pointers and the owned ones alike.
template <class T>
T* ParteDe(T* parte)
{
    return parte;
}
template <class T, class D>
T* ParteDe(const std::unique_ptr<T, D>& parte)
{
    return parte.get();
}
template <class T>
void PonParte(T*& hueco, T* parte)
{
    hueco = parte;
}
template <class T, class D>
void PonParte(std::unique_ptr<T, D>& hueco, T* parte)
{
    hueco.reset(parte);
}

// The first four characters of a code as a four-character identifier, the first in the most
// significant byte ("ABCD" gives 0x41424344); an empty or null code gives 0.
uint32_t EmpaquetaCodigo(const char* codigo);

// The size of a bicho as an item in a backpack grid, and its graphic class there.
struct DimCuadricula {
    int32_t ancho = 0;  // cells
    int32_t alto = 0;
    int32_t grafico = 112;  // item graphic class; 112 none
};

// What the bicho stands on: an object or a floor sector, one of the two at a time.
struct ApoyoBicho {
    void* objeto = nullptr;
    void* sector = nullptr;
};

// A position the bicho remembers, with its floor polygon.
struct PosicionRecordada {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
};

// A bicho's place as one record: x, y, z, heading and scenario (20 bytes).
struct PosicionCompleta {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint32_t angulo = 0;
    int32_t escenario = -1;
};

// The slots of the passage objects a bicho uses (`Bicho::objetosPaso`).
constexpr int32_t PASO_VENTANA = 0;
constexpr int32_t PASO_PUERTA = 1;
constexpr int32_t PASO_ESCALA = 2;
constexpr int32_t PASO_ACCESO_ESCALA = 3;
constexpr int32_t PASO_OTRO = 4;

// Events a bicho sends while heading for or operating an object.
constexpr int32_t EVENTO_CONDUCIDO_HACIA = 75;
constexpr int32_t EVENTO_PUERTA_MANIPULADA = 133;
constexpr int32_t EVENTO_PUERTA_SOLTADA = 134;

class Bicho : public CuerpoBicho {
public:
    // Empty name and references, no actions, list bits and state words 0, not loaded.
    Bicho();
    Bicho(const Bicho&) = delete;
    Bicho& operator=(const Bicho&) = delete;
    // Releases the parts of a loaded bicho, returns the action list's nodes; the base then makes
    // every tracked reference to the bicho read null.
    ~Bicho() override;

    // Hands the event (0 to 347) to the behaviour; nothing without one.
    void RecibeEvento(int32_t codigo, void* parametro) override;

    // Every field to its default. No part is released: callers release first.
    void InicializaCampos();
    // Reads a definition node (`fuentePosicion`, when given, supplies the scene and position
    // instead of "POS"): 0, or 1 after releasing every part made so far.
    int32_t Lee(const NodoDatos* nodo, Bicho* fuentePosicion = nullptr);
    // Builds a bicho while the mission runs, without a node: 0, or 1 for an unknown side or
    // when the support record cannot be made.
    int32_t Crea(const char* token, const char* bando, const char* codigoAyuda, DatosAproximacion* aproximacion);
    // Leaves the world's lists and deletes every part (the dummy stays: the world owns it).
    void LiberaPartes();
    // Ready in the world: once, after the mission's bichos were read or when made at run time.
    void PreparaEnMundo();
    // Re-links the parts after a whole saved world was read.
    void Congela();
    void ReanudaTrasCarga() { Congela(); }
    // The per-tick update, in its fixed order.
    void Actualiza();

    // Installs a behaviour made elsewhere and binds it; its `SetDueno` answer, or 1 for none.
    int32_t SetCompor(Compor* nuevo);
    // Installs a motor made elsewhere.
    void SetMotor(Motor* nuevo) { motor = nuevo; }
    void SetFantasma(uint8_t valor) { fantasma = valor; }
    // Where a behaviour publishes what it is: its kind code (0 to 129) and its kind data, with the
    // data's size, so that a reader of a field every kind may hold (the radius) finds nothing in a
    // kind whose data is shorter instead of the bytes that follow it. A typed pointer gives its own
    // size (an array's, one element's); untyped data of no stated size publishes no such field.
    void SetTipoCompor(int32_t codigo, void* datos, uint32_t tamano)
    {
        tipoCompor = codigo;
        datosTipo = datos;
        tamanoDatosTipo = datos != nullptr ? tamano : 0;
    }
    void SetTipoCompor(int32_t codigo, void* datos) { SetTipoCompor(codigo, datos, 0); }
    template <class T>
    void SetTipoCompor(int32_t codigo, T* datos)
    {
        SetTipoCompor(codigo, static_cast<void*>(datos), sizeof(T));
    }
    // Both sides from "ALEMAN", "ALIADO" or "NEUTRAL" (exact), entering the world's list of that
    // side; 1 for any other name.
    int32_t SetBandoPorNombre(const char* nombre);

    // ---- The selection zone ----------------------------------------------------------------
    // Moves the zone with the bicho: its position and the height of its collision volume (except
    // for the behaviour kinds that place their zones themselves), its heading and its scenario.
    void ActualizaZonaSeleccion();
    // Makes the zone a disc of that radius, keeping the old zone's position; does nothing and
    // answers non-zero while the zone is fixed (bit ZONA_FIJA of the zone word), else 0.
    int32_t SetVolSeleccionCilindro(int32_t radio);
    // Makes the zone a prism of that height over the vertices written as text ("( x y ) ..."):
    // the zone read from it is kept whatever its reader answered; a text that does not parse
    // leaves the bicho without a zone. Nothing while the zone is fixed.
    void SetVolSeleccionPoligono(float altura, const char* vertices);
    // Makes the zone an upright cylinder of that radius and height: a cylinder zone is resized in
    // place; any other zone is replaced by a new cylinder at its position. Nothing while the zone
    // is fixed.
    void SetVolSeleccionRect(float radio, float altura);
    // Makes the zone a line from the bicho to the end point (a trip wire laid from it): the old
    // zone goes, and the line keeps the bicho's scenario as its value and is sized to the end.
    // Nothing while the zone is fixed.
    void SetVolSeleccionForma(float x, float y, float z);

    // The weapon aimer: plays an aiming animation toward a point. `IniciaApuntado` starts over
    // and plays it once; `ContinuaApuntado` keeps a running aimer and holds the last frame.
    void IniciaApuntado(const Vector3D& punto, int32_t animacion);
    void ContinuaApuntado(const Vector3D& punto, int32_t animacion);
    void TerminaApuntado();
    void SetObjetivoApuntado(const Vector3D& punto);

    // Saves (direccion non-zero) or loads (0) the bicho's record: a loaded byte, then its fields
    // and parts between "BICH" markers. 0, or 1 on failure; a record that fails to load leaves
    // the bicho without parts and not loaded.
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- Graphics (forwarded to the animator or placed world object; defaults without one) ----
    int32_t PonAnimacion(int32_t indice, float parametro1, float parametro2);
    int32_t QuitaAnimacion();
    int32_t PonAnimacionCapa2(int32_t indice, float parametro);
    int32_t PonAnimacionCapa3(int32_t indice);
    int32_t PonAnimacionCapa4(int32_t indice);
    bool TieneAnimacion(int32_t indice);
    int32_t GetFramesAnimacion(int32_t indice);
    bool AnimacionTieneDesplazamiento(int32_t indice);
    void GetDesplazamientoAnimacion(int32_t indice, Vector3D& desplazamiento);
    int32_t GetFrameEventoAnimacion(int32_t indice, const char* marca);
    bool EnFrameAnimacion(int32_t indice, int32_t frame);
    bool AnimacionTerminada(int32_t indice);
    // A non-zero animation is requested, 0 cancels the request.
    int32_t PonArmaEnMano(int32_t animacion);
    int32_t CambiaJuegoAnimaciones(const char* nombre);
    int32_t SetAnimacionObjetoMundo(const char* nombre);
    bool GetVelocidadAnimacion(float& factor);
    // Only factors above 0 are taken.
    bool SetVelocidadAnimacion(float factor);
    // Hide and show a named part of the 3D model, on the animator and on the dummy (whose answer
    // wins when there is one); the `DeCompor` forms take the behaviour's weapon model name.
    int32_t QuitaModeloArma(const char* parte);
    int32_t PonModeloArma(const char* parte);
    int32_t QuitaModeloArmaDeCompor();
    int32_t PonModeloArmaDeCompor();

    void EnganchaAnimA(Bicho* otro);
    void DesenganchaAnim();
    int32_t SetPosSombra(float x, float y, float z);
    void SetPosAnimMotor(const Vector3D& posicionMotor);
    void QuitaPosAnimMotor();
    // Drawn again by its own position: the fixed drawing-order point is released.
    void QuitaOrdenDibujo();
    void SetAnguloAnimForzado(uint32_t anguloForzado);
    void QuitaAnguloAnimForzado();
    int32_t SetPosAnimForzada(const Vector3D& desplazamiento);
    int32_t QuitaPosAnimForzada();
    int32_t PonIconoSobreCabeza(int32_t icono);
    int32_t AplicaGel(int32_t valor);
    void SetModoModelo3D(int32_t valor);
    // The pose controller of the animator's 3D model (0 without an animator).
    int32_t PosePonAngulos(float primero, float segundo);
    int32_t PosePonValor(int32_t indice, float valor);
    int32_t PosePonModo(int32_t modo);
    int32_t SetGiroModelo(uint32_t giro);
    // The body pitched along the ground: the angles (radians) toward the ground behind and ahead.
    void SetInclinacionModelo(float atras, float delante);
    // The model's head turn (binary angle); a flag of 0 switches it off.
    void SetGiroCabeza(uint32_t giro, int32_t flag);
    // One value for the model's pose (the bending animals' root pitch, radians).
    int32_t SetModoModelo(float valor);
    // The six bend angles (chest, neck, tail 1 to 4; radians) of the walrus and the crocodile.
    void SetTorsionMorsa(const float* angulos);
    void SetTorsionCocodrilo(const float* angulos);
    // The shark's four bend angles (head, dorsal, pre-tail, tail; radians).
    void SetTorsionTiburon(const float* angulos);
    // The highest fall the bicho takes unhurt ("ALTURA_CAIDA_MAX" of its definition); -1 when its
    // definition names none, and then every fall hurts it.
    float GetAlturaCaidaMax() const { return alturaCaidaMax; }
    int32_t PosePonPar(int32_t a, int32_t b);
    int32_t PoseGiroPrimario(float radianes);
    int32_t PoseGiroSecundario(float radianes);
    int32_t PoseValorAuxiliar(int32_t valor);
    int32_t PoseConsulta(int32_t consulta);

    // ---- Visibility and draw list ----
    void SetVisible(uint8_t valor);
    void SetPintable(uint8_t valor);
    // drawn := visible and pintable, applied to the graphics.
    void RecalculaDibujado();
    void InsertaEnPintado();
    void SacaDePintado();
    void SetSinResaltado(int32_t valor);
    void SetSinResaltadoEnEscena(int32_t valor);
    // With characters owned by players an ally is drawn only while seen in the previous tick.
    void ActualizaVisibilidadRed();

    // ---- Highlight (drawing flags, `PALABRA_DIBUJO`) ----
    void PonFlagsPintado(uint32_t bits);
    void QuitaFlagsPintado(uint32_t bits);
    void IniciaParpadeo();
    void IniciaDestelloRojo();
    void IniciaFlash();
    void SetColorFlasheable(uint8_t rojo, uint8_t verde, uint8_t azul);
    void CreaSiluetaFlash();
    void ApagaResaltado();
    // Sets the highlight state of every graphic (the world passes 0 when a bicho leaves a flash
    // list).
    void ActivaSiluetaFlash(int32_t estado);
    void SetModoResaltado(int32_t modo);
    void SetColorResaltado(uint8_t rojo, uint8_t verde, uint8_t azul);
    void ActivaFlasheo();
    void DesactivaFlasheo();
    // The per-tick highlight update; whether a highlight is still shown.
    bool LiberaSiluetaFlash();
    // Chooses and applies this tick's highlight; whether one was applied.
    bool EligeResaltado();
    bool IsEnemigoResaltado();

    // ---- Dummy and motor ----
    // Enter the object's graphic into the dummy and the dummy into the world, and take it out;
    // an enemy soldier's first state word follows (bit 0x200). 1 when something is missing.
    int32_t InsertaDummy(void* objeto);
    int32_t QuitaDummy();
    int32_t InsertaDummyB(void* objeto) { return InsertaDummy(objeto); }
    int32_t QuitaDummyB() { return QuitaDummy(); }
    // Asks the motor to turn toward the other's position.
    void OrientaMotorHacia(const Bicho* otro);

    // ---- Texts ----
    // The behaviour's text, else the text table's; null for identifier 0.
    const char* GetTextoAyuda();
    bool GetTextoEstado(char* buffer, int32_t longitud);
    bool GetNombreGraficoObjeto(char* buffer, int32_t longitud);
    // Opens the information page of the bicho's kind the first time that kind is met.
    void MuestraRotulo(bool forzado);

    // ---- Items (Objetos/BichoObjetos.cpp) ----
    // On an item: whether it may be handed to the receiver, and whether it may be taken away
    // from its carrier.
    bool IsTransferibleA(const Bicho* receptor) const;
    bool IsSustraible() const;
    // The carried item a new item would merge with; null when none or nothing is carried.
    Bicho* BuscaPilaParaObjeto(Bicho* objeto);
    // Merges the new item into that stack: the item the merge used up, or null.
    Bicho* FusionaObjeto(Bicho* objeto);

    // ---- Taking, dropping and handing over items (Objetos/BichoManejoObjetos.cpp) ----
    // Whether the item merges into a carried stack or finds a free place in the backpack; false
    // without a backpack.
    bool CabeObjeto(Bicho* objeto);
    // Takes the item: carried, then placed in the backpack (column -1: the first free place;
    // `forzado`: column 0, row 0 without looking), the behaviour told of its weight. 0.
    int32_t CogeObjeto(Bicho* objeto, uint8_t forzado, int32_t columna, int32_t fila);
    // Takes the item off this carrier without putting it anywhere (it stays hidden). 0.
    int32_t QuitaObjeto(Bicho* objeto);
    // Drops the item next to this carrier (or where it stands when no spot is found). 0.
    int32_t DejaObjetoEnSuelo(Bicho* objeto);
    // Puts the item down at the given place. 0.
    int32_t SacaObjetoDeGrupo(Bicho* objeto, float x, float y, float z, PoligonoMapa* suelo, int32_t escena);
    // The same two, then the item is hidden.
    int32_t SueltaYOculta(Bicho* objeto);
    int32_t SacaObjetoOculto(Bicho* objeto, float x, float y, float z, PoligonoMapa* suelo, int32_t escena);
    // Hands the item to the receiver at that backpack place. 0, or 1 when it is not carried here.
    int32_t PasaObjetoACelda(Bicho* objeto, Bicho* receptor, int32_t columna, int32_t fila, uint8_t girado);
    // Hands the item over at the receiver's first free backpack place; whether one was found.
    bool PasaObjetoA(Bicho* objeto, Bicho* receptor);
    // Hands every carried item over, in order, while the first one fits; -1 with nothing carried.
    int32_t PasaObjetosA(Bicho* receptor);
    void MueveEnMochila(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado);
    Bicho* BuscaObjetoDeTipo(int32_t tipo);
    bool TieneObjetoDeTipo(int32_t tipo);
    int32_t CuentaObjetosDeTipo(int32_t tipo);
    int32_t GetNumObjetos();
    // On an item: sets or reads the set-aside mark of its entry in its carrier's list.
    void MarcaEntradaEnPortador(bool marca);
    bool GetMarcaEntradaEnPortador();
    // A squad member's default carried items and backpack, when it has neither.
    void CreaMochilaPorDefecto();
    // A backpack of that grid and graphic, initialised for this bicho; null when it cannot be had.
    Mochila* CreaMochila(int32_t columnas, int32_t filas, int32_t grafico);
    // A scripted ally's weapon square holds the weapon its grid expects.
    bool TieneArmaEnCelda();

    // ---- Per-bicho queries (Objetos/BichoConsultasObjetos.cpp) ----
    // Speeds in the current movement mode; -1 where the bicho cannot move that way.
    float GetVelocidadAndar();
    float GetVelocidadCorrer();
    float GetVelocidadAgachado();
    float GetVelocidadNadar();
    float GetVelocidadNadarRapido();
    float GetVelocidadBucear();
    float GetVelocidadBucearRapido();
    float GetVelocidadExtra();
    float GetFactorAliado() const;
    float GetOtroValorAliado() const;
    float GetPorcentajeVida() const;
    DimCuadricula* GetDimCuadricula() const { return dimCuadricula.get(); }
    void SetGraficoCuadricula(int32_t grafico);
    // Whether the bicho shows as a dot on the notebook map, and the dot's colour.
    bool EnLibreta() const;
    int32_t GetColorPuntoLibreta() const;
    // Shows the special object picture ("JPG") on the text-and-picture screen.
    void CargaObjetoEspecial();

    // ---- Placement (BichoColocacion.cpp) ----
    // Puts the bicho at the position in that scenario on that floor: placed, no pending
    // placement; its graphics follow to another scenario. The heading is unchanged.
    void SetPosicionEnEscena(int32_t escena, const Vector3D& nuevaPosicion, PoligonoMapa* suelo);
    // Position, floor and heading; the scenario follows from the floor's (an ally's change is
    // told to the mission).
    void SetPosicion(const Vector3D& nuevaPosicion, PoligonoMapa* suelo, uint32_t nuevoAngulo);
    // Moves the bicho, through its motor when it has one (which needs a floor and may refuse);
    // whether it moved. A passage object in use is let go.
    bool Desplaza(const Vector3D& nuevaPosicion, uint32_t nuevoAngulo, int32_t escena, PoligonoMapa* suelo,
                  int32_t flag);
    // x, y, z, heading and scenario; the record's size (20).
    int32_t GetPosicionCompleta(PosicionCompleta& salida) const;
    // Moves the bicho to the record, on the floor found there when the scenario has a geometry.
    void SetPosicionCompleta(const PosicionCompleta& registro);
    void SetPosicionesMemoria(const PosicionRecordada& primera, const PosicionRecordada& segunda);
    // Either may be null; the scenario of the first remembered position with a floor (-1 none).
    void GetPosicionesMemoria(PosicionRecordada* primera, PosicionRecordada* segunda, int32_t* escena) const;
    // The first remembered position when it has a floor, else the second.
    const PosicionRecordada& GetPosicionMemoria() const;
    int32_t GetEscenarioMemoria() const;
    void SetApoyoObjeto(void* objeto);
    void SetApoyoSuelo(void* sector);
    void* GetApoyoObjeto() const { return apoyo != nullptr ? apoyo->objeto : nullptr; }
    // The floor polygon's occupant count, never below 0.
    void IncOcupacionSuelo();
    void DecOcupacionSuelo();
    // The first solid of the bicho's scenario on its floor whose volume holds its position; null
    // when none, or when the floor keeps no occupants.
    Bicho* BuscaOcupanteQueContiene();

    // ---- Passage objects in use, reservation, driving and handling (BichoPasos.cpp) ----
    // Each accepts only a bicho with kind data of the slot's kinds (any kind for the fifth);
    // `marcaDummy` marks the dummy visible (0x8). The `Quita` forms clear the slot and the mark.
    void SetVentanaEnUso(Bicho* objeto, bool marcaDummy);
    void SetPuertaEnUso(Bicho* objeto, bool marcaDummy);
    void SetEscalaEnUso(Bicho* objeto, bool marcaDummy);
    void SetAccesoEscalaEnUso(Bicho* objeto, bool marcaDummy);
    void SetObjetoEnUso5(Bicho* objeto, bool marcaDummy);
    void QuitaVentanaEnUso() { QuitaPasoEnUso(PASO_VENTANA); }
    void QuitaPuertaEnUso() { QuitaPasoEnUso(PASO_PUERTA); }
    void QuitaEscalaEnUso() { QuitaPasoEnUso(PASO_ESCALA); }
    void QuitaAccesoEscalaEnUso() { QuitaPasoEnUso(PASO_ACCESO_ESCALA); }
    void QuitaObjetoEnUso5() { QuitaPasoEnUso(PASO_OTRO); }
    Bicho* GetVentanaEnUso() const { return objetosPaso[PASO_VENTANA]; }
    Bicho* GetPuertaEnUso() const { return objetosPaso[PASO_PUERTA]; }
    Bicho* GetEscalaEnUso() const { return objetosPaso[PASO_ESCALA]; }
    Bicho* GetAccesoEscalaEnUso() const { return objetosPaso[PASO_ACCESO_ESCALA]; }
    // The first in use of: the further object, the window, the door, the ladder, the access.
    Bicho* GetObjetoEnUso() const;
    // The window in use's published record: its exit, the window of its other side with the
    // exit's scenario, its angle, the window of its other side. False (outputs untouched) without
    // a window or a record.
    bool GetPosVentanaEnUso(PosMundo& salida) const;
    bool GetDatosVentanaEnUso(Bicho*& bicho, int32_t& valor) const;
    bool GetAnguloVentanaEnUso(uint32_t& salida) const;
    Bicho* GetBichoVentanaEnUso() const;
    // The door in use's published exit and flags; false without a door record.
    bool GetPosPuertaEnUso(PosMundo& salida) const;
    bool GetAnguloPuertaEnUso(uint32_t& salida) const;
    bool GetFlagsPuertaEnUso(uint16_t& salida) const;
    // The scenario at the far end of the ladder in use (0 for other kinds or without a linked
    // end, -1 out of range), and the scenario of the ladder access's floor (-1 out of range).
    int32_t GetEscenarioDestinoEscala() const;
    int32_t GetEscenarioAccesoEscala() const;
    // The narrow passage the bicho holds (a named position).
    bool TomaReservaPaso(PosicionNombrada* posicion);
    void FuerzaReservaPaso(PosicionNombrada* posicion);
    void DejaReservaPaso();
    void LiberaReservaPaso();
    bool TieneReservaPaso() const { return reservaPaso != nullptr; }
    PosicionNombrada* GetReservaPaso() const { return static_cast<PosicionNombrada*>(reservaPaso); }
    // Heads for the object (a window's or door's exit); whether it is there at once.
    bool ConduceHacia(Bicho* objeto);
    void SetObjetoManipulado(Bicho* objeto, int32_t valor);
    void QuitaObjetoManipulado();
    void GetObjetoManipulado(Bicho*& objeto, int32_t& valor) const
    {
        objeto = objetoManipulado.Get();
        valor = valorManipulado;
    }
    // Whether the other is within this bicho's handling radius and a walker can reach it.
    bool BichoEnRadioManejo(Bicho* otro);
    // The entity the world names as pushing this one; the motor takes it (TomaEmpujador).
    void SetEmpujador(Bicho* otro) { empujador.Enlaza(otro); }
    Bicho* GetEmpujador() const { return empujador.Get(); }

    // ---- Sides, links, switches, sight and company (BichoInterruptores.cpp) ----
    void SetBando(int32_t bando);
    bool CuentaComoAliado() const;
    void SetVehiculo(Bicho* b);
    void SetPortador(Bicho* b);
    void SetContenedor(Bicho* b);
    void SetEscondite(Bicho* b) { escondite = b; }
    // Installs an animator made elsewhere, the bicho's own from then on (the one it had goes).
    void SetAnimador(Animador* nuevo);
    void SetObjetoMundo(ObjetoMundo* nuevo);
    void SetPuntoManejo(const char* definicion);
    void AvisaBajaCompor();
    void SetDatoOrden(uint8_t flag, int32_t valor)
    {
        flagOrden = flag;
        palabraOrden = valor;
    }
    bool GetDatoOrden(int32_t& valor) const;
    void SetMarcaSeleccion(uint8_t valor) { marcaSeleccion = valor; }
    void SetMarcaInterfaz(uint8_t valor) { marcaInterfaz = valor; }
    void AnadeAcosador1(int32_t valor) { CambiaAcoso(0, valor, true); }
    void AnadeAcosador2(int32_t valor) { CambiaAcoso(1, valor, true); }
    void AnadeAcosador3(int32_t valor) { CambiaAcoso(2, valor, true); }
    void QuitaAcosador1(int32_t valor) { CambiaAcoso(0, valor, false); }
    void QuitaAcosador2(int32_t valor) { CambiaAcoso(1, valor, false); }
    void QuitaAcosador3(int32_t valor) { CambiaAcoso(2, valor, false); }
    void MarcaTickActual();
    bool MarcadoEnTickActual() const;
    void RegistraDummyEnMundo(int32_t flag);
    int32_t SetMotorEvitaBichos(int32_t valor);
    void SetParamVista(bool activa);
    void SetOidoActivo(bool activo);
    void SetOlfatoActivo(bool activo);
    // The vision when it is active and the bicho is neither dead (0x1) nor inactive (0x1000).
    Vista* GetVistaActiva();
    bool EnEscalaOCable() const;
    bool VeBichoLista1(const Bicho* otro);
    bool VeBichoLista2(const Bicho* otro);
    // Another bicho of the same side within 100 units, by the contact grid.
    bool TieneCompaneroCerca();
    // A living, able German within 5 cells that has a line of sight to this bicho.
    bool HayAlemanConVisual();

    bool IsCargado() const { return cargado != 0; }
    Compor* GetCompor() const { return compor.get(); }
    uint32_t GetEstado(PalabraEstadoBicho palabra) const { return estados[palabra]; }
    bool IsEstado(PalabraEstadoBicho palabra, uint32_t bits) const { return (estados[palabra] & bits) != 0; }
    void PonEstado(PalabraEstadoBicho palabra, uint32_t bits) { estados[palabra] |= bits; }
    void QuitaEstado(PalabraEstadoBicho palabra, uint32_t bits) { estados[palabra] &= ~bits; }

    // ---- The bicho's data, read and set as they are ----------------------------------------
    // Behaviours, the world, the views and the mission keep most of these; the `Set`/`Pon` forms
    // write the field alone, unlike the operations above of the same subject (`SetPosicion`,
    // `SetVisible`, `SetCompor`, `SetAnimador`...), which also move, redraw or release.
    void SetCargado(uint8_t valor) { cargado = valor; }
    uint8_t GetVisible() const { return visible; }
    void PonVisible(uint8_t valor) { visible = valor; }
    uint8_t GetSigueAPortador() const { return sigueAPortador; }
    void SetSigueAPortador(uint8_t valor) { sigueAPortador = valor; }
    uint8_t GetPintable() const { return pintable; }
    uint8_t GetDibujado() const { return dibujado; }
    void SetDibujado(uint8_t valor) { dibujado = valor; }
    uint8_t GetEnLibreta() const { return enLibreta; }
    void SetEnLibreta(uint8_t valor) { enLibreta = valor; }
    void SetTextoAyuda(uint32_t valor) { textoAyuda = valor; }
    uint8_t GetColocacionPendiente() const { return colocacionPendiente; }
    void SetColocacionPendiente(uint8_t valor) { colocacionPendiente = valor; }
    void SetPosicionPendiente(const Vector3D& valor) { posicionPendiente = valor; }
    void SetAnguloPendiente(uint32_t valor) { anguloPendiente = valor; }
    void SetPoligonoPendiente(PoligonoMapa* valor) { poligonoPendiente = valor; }
    // The vehicle's own copy of its place on the rails (the rail motor reads and writes it).
    PosicionRail& GetPosicionRail() { return posicionRail; }
    uint16_t GetBitsListas() const { return bitsListas; }
    void SetBitsListas(uint16_t valor) { bitsListas = valor; }
    FormaVolumen* GetZonaSeleccion() const { return zonaSeleccion.get(); }
    void SetZonaSeleccion(FormaVolumen* valor) { zonaSeleccion.reset(valor); }
    AnimacionApuntado* GetApuntador() const { return apuntador; }
    void SetApuntador(AnimacionApuntado* valor) { apuntador = valor; }
    int32_t GetEstadoFisico() const { return estadoFisico; }
    void SetEstadoFisico(int32_t valor) { estadoFisico = valor; }
    Habitaculo* GetHabitaculo() const { return habitaculo; }
    void SetHabitaculo(Habitaculo* valor) { habitaculo = valor; }
    DatosAproximacion* GetDatosAproximacion() const { return datosAproximacion; }
    void SetDatosAproximacion(DatosAproximacion* valor) { datosAproximacion = valor; }
    Bicho* GetVehiculo() const { return vehiculo; }
    void PonVehiculo(Bicho* valor) { vehiculo = valor; }
    ApoyoBicho* GetApoyo() const { return apoyo.get(); }
    void SetApoyo(ApoyoBicho* valor) { apoyo.reset(valor); }
    uint8_t GetMarcaSeleccion() const { return marcaSeleccion; }
    int32_t GetTipoColision() const { return tipoColision; }
    void SetTipoColision(int32_t valor) { tipoColision = valor; }
    // The variant (0 or 1) that picks the second set of a character's physical sounds.
    int32_t GetVariante() const { return variante; }
    void SetVariante(int32_t valor) { variante = valor; }
    int32_t GetBandoDefinido() const { return bandoDefinido; }
    void SetBandoDefinido(int32_t valor) { bandoDefinido = valor; }
    // The bare visit stamp: a reader while the companion counts' stamps are held back
    // (SellosCompania.h) writes the noted ones first (`AplicaSellosCompania`).
    uint32_t GetMarcaVisita() const { return marcaVisita; }
    void SetMarcaVisita(uint32_t valor) { marcaVisita = valor; }
    float GetRadioExtraManejo() const { return radioExtraManejo; }
    void SetRadioExtraManejo(float valor) { radioExtraManejo = valor; }
    int32_t GetTipoCompor() const { return tipoCompor; }
    void PonTipoCompor(int32_t valor) { tipoCompor = valor; }
    void* GetDatosTipo() const { return datosTipo; }
    // The size in bytes of the published kind data (0 when none or of no stated size).
    uint32_t GetTamanoDatosTipo() const { return tamanoDatosTipo; }
    void SetDatosTipo(void* valor) { SetTipoCompor(tipoCompor, valor, 0); }
    template <class T>
    void SetDatosTipo(T* valor)
    {
        SetTipoCompor(tipoCompor, static_cast<void*>(valor), sizeof(T));
    }
    // The radius a behaviour keeps in its kind data, the float after its first three words; 0 when
    // it publishes no data or data too short to hold one.
    float GetRadioTipo() const;
    ContadoresAcoso* GetContadoresAcoso() const { return contadoresAcoso; }
    void SetContadoresAcoso(ContadoresAcoso* valor) { contadoresAcoso = valor; }
    void* GetObjetoNavegacion() const { return objetoNavegacion; }
    void SetObjetoNavegacion(void* valor) { objetoNavegacion = valor; }
    // Installs a behaviour without binding it (`SetCompor` binds it); the one it had goes.
    void PonCompor(Compor* valor)
    {
        if (compor.get() != valor) compor.reset(valor);
    }
    Vista* GetVista() const { return vista; }
    void SetVista(Vista* valor) { vista = valor; }
    Motor* GetMotor() const { return motor; }
    Oido* GetOido() const { return oido; }
    void SetOido(Oido* valor) { oido = valor; }
    Olfato* GetOlfato() const { return olfato; }
    void SetOlfato(Olfato* valor) { olfato = valor; }
    PasajeroBicho* GetPasajero() const { return pasajero; }
    // The character's own availability word, copied into its status record while it rides.
    uint32_t GetPalabraDisponibilidad() const { return palabraDisponibilidad; }
    void SetPalabraDisponibilidad(uint32_t valor) { palabraDisponibilidad = valor; }
    void SetPasajero(PasajeroBicho* valor) { pasajero = valor; }
    Animador* GetAnimador() const { return animador.get(); }
    ObjetoMundo* GetObjetoMundo() const { return objetoMundo.get(); }
    ObjetoMundo* GetSilueta() const { return silueta.get(); }
    void SetSilueta(ObjetoMundo* valor) { silueta.reset(valor); }
    ParametrosPersonaje* GetParametrosPersonaje() const { return parametrosPersonaje; }
    void SetParametrosPersonaje(ParametrosPersonaje* valor) { parametrosPersonaje = valor; }
    ObjetosPortados* GetObjetosPortados() const { return objetosPortados.get(); }
    void SetObjetosPortados(ObjetosPortados* valor)
    {
        if (objetosPortados.get() != valor) objetosPortados.reset(valor);
    }
    // The behaviour and the carried items taken out without being deleted: whoever takes one
    // owns it from then on.
    Compor* SueltaCompor() { return compor.release(); }
    ObjetosPortados* SueltaObjetosPortados() { return objetosPortados.release(); }
    Bicho* GetPortador() const { return portador; }
    void PonPortador(Bicho* valor) { portador = valor; }
    Bicho* GetEscondite() const { return escondite; }
    Bicho* GetContenedor() const { return contenedor; }
    void PonContenedor(Bicho* valor) { contenedor = valor; }
    int32_t GetTipoTraza() const { return tipoTraza; }
    void SetTipoTraza(int32_t valor) { tipoTraza = valor; }
    int32_t GetPalabraTraza() const { return palabraTraza; }
    void SetPalabraTraza(int32_t valor) { palabraTraza = valor; }
    Mochila* GetMochila() const { return mochila.get(); }
    void SetMochila(Mochila* valor) { mochila.reset(valor); }
    void SetDimCuadricula(DimCuadricula* valor) { dimCuadricula.reset(valor); }
    int32_t GetVidaMaxima() const { return vidaMaxima; }
    void SetVidaMaxima(int32_t valor) { vidaMaxima = valor; }
    int32_t GetVida() const { return vida; }
    void SetVida(int32_t valor) { vida = valor; }
    int32_t GetColorLibreta() const { return colorLibreta; }
    void SetColorLibreta(int32_t valor) { colorLibreta = valor; }
    // The first byte is the player behaviour's in-action byte.
    uint8_t GetEstadoByte1() const { return estadoByte1; }
    void SetEstadoByte1(uint8_t valor) { estadoByte1 = valor; }
    uint8_t GetEstadoByte2() const { return estadoByte2; }
    void SetEstadoByte2(uint8_t valor) { estadoByte2 = valor; }
    int32_t GetEstadoPalabra() const { return estadoPalabra; }
    void SetEstadoPalabra(int32_t valor) { estadoPalabra = valor; }
    uint8_t GetNombreInventarioPropio() const { return nombreInventarioPropio; }
    void SetNombreInventarioPropio(uint8_t valor) { nombreInventarioPropio = valor; }
    void SetPalabraMemoria(int32_t valor) { palabraMemoria = valor; }
    Bicho* GetMemoria1() const { return memoria1; }
    void SetMemoria1(Bicho* valor) { memoria1 = valor; }
    void SetMemoria2(Bicho* valor) { memoria2 = valor; }
    // The three further references the behaviours keep (0 to 2; null outside).
    Bicho* GetReferenciaCompor(int32_t i) const { return i >= 0 && i < 3 ? referencias[i] : nullptr; }
    void SetReferenciaCompor(int32_t i, Bicho* valor)
    {
        if (i >= 0 && i < 3) referencias[i] = valor;
    }
    EstadoLogico* GetEstadoLogico() const { return estadoLogico; }
    void SetEstadoLogico(EstadoLogico* valor) { estadoLogico = valor; }
    // 1 while a change of logical posture waits for the motor.
    uint8_t GetCambioPostura() const { return cambioPostura; }
    void SetCambioPostura(uint8_t valor) { cambioPostura = valor; }
    Dummy* GetDummy() const { return dummy; }
    void SetDummy(Dummy* valor) { dummy = valor; }
    // The rest animation a wound imposes (-1 without one): the health part sets it while the bicho
    // is wounded and clears it when it recovers or starts dying; it is not saved.
    int32_t GetAnimacionReposo() const { return animacionReposo; }
    void SetAnimacionReposo(int32_t animacion, bool activa) { animacionReposo = activa ? animacion : -1; }
    uint8_t GetTransferibleAAleman() const { return transferibleAAleman; }
    void SetTransferibleAAleman(uint8_t valor) { transferibleAAleman = valor; }
    uint8_t GetTransferibleAChusma() const { return transferibleAChusma; }
    uint8_t GetEnUso() const { return enUso; }
    void SetEnUso(uint8_t valor) { enUso = valor; }
    int32_t GetPesoEnGramos() const { return pesoEnGramos; }
    void SetPesoEnGramos(int32_t valor) { pesoEnGramos = valor; }
    int32_t GetContadorParpadeo() const { return contadorParpadeo; }
    void SetContadorParpadeo(int32_t valor) { contadorParpadeo = valor; }
    int32_t GetContadorFlash() const { return contadorFlash; }
    uint8_t GetFlashPendiente() const { return flashPendiente; }
    const uint8_t* GetColorFlash() const { return colorFlash; }
    uint8_t GetColorDado() const { return colorDado; }
    int32_t GetModoSilueta() const { return modoSilueta; }
    void SetModoSilueta(int32_t valor) { modoSilueta = valor; }
    char* GetNombreObjetoEspecial() const { return nombreObjetoEspecial.get(); }
    void SetNombreObjetoEspecial(char* valor) { nombreObjetoEspecial.reset(valor); }
    OcupantesRemolque* GetOcupantes() const { return ocupantes.get(); }
    void SetOcupantes(OcupantesRemolque* valor) { ocupantes.reset(valor); }
    int32_t GetPalabraFinal() const { return palabraFinal; }
    void SetPalabraFinal(int32_t valor) { palabraFinal = valor; }
    uint8_t GetFantasma() const { return fantasma; }
    uint8_t GetMarcasMundo() const { return marcasMundo; }
    void SetMarcasMundo(uint8_t valor) { marcasMundo = valor; }
    // The tooltip's four-character identifier (`GetTextoAyuda` gives its text).
    uint32_t GetCodigoAyuda() const { return textoAyuda; }
    void SetEstado(PalabraEstadoBicho palabra, uint32_t valor) { estados[palabra] = valor; }
    Bicho* GetObjetoPaso(int32_t hueco) const { return objetosPaso[hueco]; }
    void SetObjetoPaso(int32_t hueco, Bicho* objeto) { objetosPaso[hueco] = objeto; }
    CLista<Accion*>& GetAcciones() { return acciones; }

private:
    // ---- Fields, in their order (the body's, in `CuerpoBicho`, are read and saved among them) --
    uint8_t cargado = 0;  // the parts exist only while set
    uint8_t visible = 1;
    uint8_t sigueAPortador = 1;  // as a carried item, moved to its carrier every tick
    uint8_t pintable = 1;
    uint8_t dibujado = 1;  // visible and pintable, for the graphics
    uint8_t enLibreta = 1;  // may appear on the notebook map
    uint32_t textoAyuda = 0;  // four-character identifier of the tooltip
    // A placement the next tick applies.
    uint8_t colocacionPendiente = 0;
    Vector3D posicionPendiente;
    uint32_t anguloPendiente = 0;
    PoligonoMapa* poligonoPendiente = nullptr;
    CLista<Accion*> acciones;  // "ACCIONES"
    uint16_t bitsListas = 0;  // the world's role lists the bicho is in (kept by the world)
    uint16_t bitsListasPedidos = 0;
    ParteBicho<FormaVolumen> zonaSeleccion;  // "ZONASELECCION"
    AnimacionApuntado* apuntador = nullptr;
    uint32_t estados[NUM_PALABRAS_ESTADO] = {};
    int32_t estadoFisico = 1;  // the pedestrian state code; 1 walking
    Habitaculo* habitaculo = nullptr;  // "HABITACULO"
    DatosAproximacion* datosAproximacion = nullptr;  // "PUNTOMANEJO"
    Bicho* vehiculo = nullptr;  // the bicho this one rides in
    Bicho* enlaceVehiculo = nullptr;
    std::unique_ptr<ApoyoBicho> apoyo;
    uint8_t marcaSeleccion = 0;
    uint8_t marcaInterfaz = 0;
    int32_t tipoColision = COLISION_POR_DEFECTO;  // "TIPOCOLISION"
    int32_t variante = 0;
    int32_t bandoDefinido = BANDO_NEUTRAL;  // "BANDO"
    uint32_t marcaVisita = 0;  // the world's search stamp of the last visit
    float radioExtraManejo = 5.0f;  // "RADIOEXTRAMANEJO"
    int32_t tipoCompor = 0;  // the kind code the behaviour publishes
    void* datosTipo = nullptr;  // the kind data the behaviour publishes
    uint32_t tamanoDatosTipo = 0;  // its size in bytes
    ContadoresAcoso* contadoresAcoso = nullptr;
    // Kept by the movement manager and saved: the map-graph element the bicho is on, a value, an
    // indexed world object and a byte.
    void* elementoNavegacion = nullptr;
    float valorNavegacion = 0.0f;
    void* objetoNavegacion = nullptr;
    uint8_t byteNavegacion = 0;
    PosicionRail posicionRail;
    ParteBicho<Compor> compor;  // "COMPORTAMIENTO"
    Vista* vista = nullptr;  // "VISTA"
    Motor* motor = nullptr;  // "MOTOR"
    Oido* oido = nullptr;  // "OIDO"
    Olfato* olfato = nullptr;  // "OLFATO"
    PasajeroBicho* pasajero = nullptr;  // "USAHAB"
    uint32_t palabraDisponibilidad = 0;
    ParteBicho<Animador> animador;  // "ANIMADOR"
    ParteBicho<ObjetoMundo> objetoMundo;  // instead of an animator for "Animador2d"
    ParteBicho<ObjetoMundo> silueta;
    ParametrosPersonaje* parametrosPersonaje = nullptr;  // lent by the player behaviour
    ParteBicho<ObjetosPortados> objetosPortados;
    Bicho* portador = nullptr;  // the bicho carrying this one as an item
    Bicho* escondite = nullptr;  // the hiding place this one is in
    Bicho* contenedor = nullptr;  // the bicho whose occupants this one is among
    int32_t tipoTraza = 0;  // "TIPOTRAZA"
    int32_t palabraTraza = 0;
    ParteBicho<Mochila> mochila;
    std::unique_ptr<DimCuadricula> dimCuadricula;  // "BICHOENCUAD"
    int32_t vidaMaxima = 0;  // "VIDA"
    int32_t vida = 0;
    int32_t colorLibreta = 0;  // "COLORPUNTOLIBRETA"
    uint8_t estadoByte1 = 0;  // kept for the player and enemy behaviours
    uint8_t estadoByte2 = 0;
    int32_t estadoPalabra = 0;
    uint8_t nombreInventarioPropio = 0;  // the inventory graphic name comes from the behaviour
    PosicionRecordada posicionesRecordadas[2];
    int32_t palabraMemoria = 0;  // kept by the behaviours
    Bicho* memoria1 = nullptr;
    Bicho* memoria2 = nullptr;
    // Passage objects in use: window, door, ladder, ladder access, other.
    Bicho* objetosPaso[5] = {};
    EstadoLogico* estadoLogico = nullptr;  // "GEL"
    uint8_t cambioPostura = 0;
    Dummy* dummy = nullptr;  // "DUMMY"; owned by the world's dummy list
    int32_t animacionReposo = -1;
    void* reservaPaso = nullptr;  // the narrow passage the bicho holds
    int32_t palabraReserva = 0;
    uint8_t byteReserva = 0;
    // The door or object the bicho operates, and the entity pushing it: tracked, so that either
    // reads null once that entity is destroyed.
    Enlace<Bicho> objetoManipulado;
    int32_t valorManipulado = 0;
    Enlace<Bicho> empujador;  // named by the world; not saved (named again each time it pushes)
    Bicho* referencias[3] = {};  // kept by the behaviours
    uint8_t transferibleAAleman = 0;  // "TRANSFERIBLEAALEMAN"
    uint8_t transferibleAChusma = 0;  // "TRANSFERIBLEACHUSMA"
    uint8_t enUso = 0;
    int32_t pesoEnGramos = 0;  // "PESOENGRAMOS"
    float alturaCaidaMax = -1.0f;  // "ALTURA_CAIDA_MAX"
    Enlace<EntidadReferenciable> grupoVista;  // the group whose sightings the bicho shares
    int32_t contadorParpadeo = 0;
    int32_t contadorFlash = 0;
    uint8_t flashPendiente = 0;
    uint8_t colorFlash[3] = {};  // "COLOR_FLASHEABLE"
    uint8_t colorDado = 0;
    int32_t modoSilueta = 0;  // 0 none, 1 bitmap, 2 from the selection zone
    std::unique_ptr<char[]> nombreObjetoEspecial;  // "JPG"
    uint8_t datoOrden1 = 0;
    uint8_t datoOrden2 = 0;
    uint8_t flagOrden = 0;
    int32_t palabraOrden = 0;
    uint8_t byteOrden = 0;
    ParteBicho<OcupantesRemolque> ocupantes;  // "REMOLQUE"
    int32_t palabraFinal = -1;
    uint8_t fantasma = 0;  // "BICHO_ES_FANTASMA"

    // Kept by the world: whether the bicho is in it, or queued to leave it.
    uint8_t marcasMundo = 0;

private:
    // The parts of the reader, in its order; each answers 0 or 1.
    int32_t LeePosicion(const NodoDatos* nodo, Bicho* fuente);
    void LeeSuelo();
    int32_t LeePartes(const NodoDatos* nodo);
    int32_t LeeVolumenColision(const NodoDatos* clave);
    int32_t LeeVista(const NodoDatos* clave);
    int32_t LeeAnimador(const NodoDatos* clave);
    int32_t LeeMotor(const NodoDatos* clave);
    int32_t LeePasajero(const NodoDatos* clave);
    int32_t LeeAcciones(const NodoDatos* clave);
    int32_t LeeZonaSeleccion(const NodoDatos* clave);
    int32_t LeeSentidos(const NodoDatos* nodo);
    int32_t LeeObjetos(const NodoDatos* nodo, bool sinMochila);
    int32_t LeeContenido(const NodoDatos* nodo);
    int32_t LeeComportamiento(const NodoDatos* clave);
    int32_t LeeDatosFinales(const NodoDatos* nodo);
    int32_t CreaObjetosPortadosSiFalta();
    void LeeCuadricula(const NodoDatos* clave);
    void LeeSiluetas(const NodoDatos* nodo);
    void LiberaAcciones();
    void SetPasoEnUso(int32_t hueco, Bicho* objeto, bool marcaDummy);
    void QuitaPasoEnUso(int32_t hueco);
    // Lets go the passage object in use after a move (`Desplaza`).
    void SueltaPasoEnUso();
    // The scenario change of a placement: graphics, placed world object and silhouette.
    void CambiaEscenarioGraficos(int32_t escena, const Vector3D& nuevaPosicion);
    void CambiaAcoso(int32_t contador, int32_t valor, bool anade);
    void Ilumina();
    void ArrancaApuntado(const Vector3D& punto, int32_t animacion, bool mantener);
    // Whether the floor polygon carries a floor-mark flag (shadow or out of the map).
    static bool IsSueloMarcado(const PoligonoMapa* suelo);
    // The silhouettes (BichoSilueta.cpp): the bitmap silhouette read from its node in the bicho's
    // scene, and the one made from the selection zone's shape; null when none can be made.
    ParteBicho<ObjetoMundo> CreaSiluetaBitmap(const NodoDatos* nodo);
    ParteBicho<ObjetoMundo> CreaSiluetaZona();
    // After a load: the placed world object (or silhouette) is placed again in the bicho's scene
    // where it was saved, a mode-2 silhouette on the selection zone's shape.
    void RecolocaObjetoMundo(ObjetoMundo& objeto, bool sobreZona);
    // The pieces of the save record, in its order.
    int32_t GrabaCamposIniciales(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCuadricula(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaPartesGraficas(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaComportamiento(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCuerpo(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaAcciones(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaApoyo(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaPartesFinales(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCamposFinales(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaDummy(int32_t direccion, FlujoGrabaCarga* flujo);
    // The graphics that show the highlight: the door pieces or the animator or world object,
    // then (when asked) the silhouette and the dummy; the count filled.
    int32_t GraficosResaltado(GraficoBicho* graficos, bool conSilueta, bool conDummy) const;
    // One step of a graphic's highlight; whether it still shows one.
    bool AvanzaResaltado(const GraficoBicho& grafico);
    void AplicaResaltado(int32_t modo, uint8_t rojo, uint8_t verde, uint8_t azul);
    void AplicaDibujado();
    bool MarcadoPorObjetos();
    bool CuentaComoEnemigo() const;
};

// Whether the bicho stands in the mission map zone of that row.
bool IsBichoEnZonaMapa(const Bicho* bicho, int32_t fila);
