// The part of a bicho that shows it in its 3D scenario: its graphic representation, the model
// instance made from it, and the graphic objects that stand for it in the layers of the
// scenario's view (the main object, an optional separate shadow). Every tick it takes the bicho's
// place, lets the concrete animator choose and advance animations, and places the graphics,
// following the chain of carried bichos.
//
// The concrete animators derive from it and answer the requests (PideAvance, PideGiro...); the
// base answers each with nothing. A scenario without a view gives an animator without graphics:
// it configures, ticks and saves, and every drawing operation does nothing.
#pragma once

#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "base/Vectores.h"

#include <cstdint>
#include <memory>
#include <string>

class Bicho;
class ControlModelo3d;
class DefAnimacion;
class FlujoGrabaCarga;
class GEObjetoGrafico;
class GEParteMalla;
class GEParteSprite;
class GeometriaEscenario;
class ModeloBicho;
class NodoDatos;
class PoligonoMapa;
class Representacion;
class ReproductorGrafico;
struct Punto2D;

class Animador {
public:
    // The first coordinate of a stored position that is not set.
    static constexpr float kSinFijar = 3.4028235e38f;
    // Part slots of the main object.
    static constexpr uint32_t kRanurasPrincipal = 7, kRanuraMarcador = 0, kRanuraModelo = 1, kRanuraSangre = 2,
                              kRanuraBurbujas = 3, kRanuraIcono = 4, kRanuraLlamas = 5, kRanuraResalte = 6;
    static constexpr int32_t kNumAnimaciones = 865;
    // The behaviour kind of a mount whose pose a rider's controller follows.
    static constexpr int32_t kTipoMontura = 23;

    Animador();
    virtual ~Animador();
    Animador(const Animador&) = delete;
    Animador& operator=(const Animador&) = delete;

    // ---- Configuration and life (Animador.cpp) ----
    // From the data node; 0 when configured, 1 (released) otherwise.
    virtual int32_t Configura(const void* identidad, const NodoDatos* nodo, int32_t escenario, bool conSombra);
    // From a representation name with a cylinder, or a polygon, as sorting reference; 0 / 1.
    virtual int32_t ConfiguraPorNombre(int32_t escenario, const char* nombre, float radio, float altura,
                                       bool conSombra);
    virtual int32_t ConfiguraConLista(int32_t escenario, const char* nombre, int32_t numPuntos, const Punto2D* puntos,
                                      float altura, bool conSombra);
    virtual void Libera();

    // ---- Requests of the concrete animators: the base does nothing ----
    virtual void PideHerido(int32_t) {}
    virtual int32_t QuitaHerido() { return 0; }
    virtual void PideAnimacion(int32_t, float, float) {}
    virtual void SetVelocidadAnimacion(float) {}
    // The playback speed of its free animations; false when the animator keeps none.
    virtual bool GetVelocidadAnimacion(float&) const { return false; }
    virtual int32_t QuitaAnimacion() { return 0; }
    virtual void PideGiro(int32_t, uint32_t) {}
    virtual void PideAvance(int32_t) {}
    virtual void PideQuieto(int32_t) {}
    virtual void SetAnimacionQuieto(int32_t) {}
    virtual void PideGiroAnimal(int32_t, uint32_t) {}
    virtual void PideAvanceAnimal(int32_t) {}
    virtual void PideQuietoAnimal(int32_t) {}
    virtual int32_t GetTipoAvance() { return 0; }
    // Called by Actualiza once per tick.
    virtual void ActualizaEstado() {}
    virtual void Coloca(uint32_t anguloNuevo, float x, float y, float z, PoligonoMapa* poligonoNuevo,
                        int32_t escenarioNuevo);
    virtual int32_t GetClaseHerido() { return 0; }
    virtual bool IsClaseHeridoSoportada(int32_t) { return false; }
    // The base record (AnimadorGraba.cpp); 0, or 1 on failure (released then).
    virtual int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    // Operations other parts of the game call, with the least behaviour: a sorting bias, the
    // animation of layer 3, the running effect, the lean weight, and the skid of a vehicle (and
    // of its rider).
    void SetZBias(int32_t) {}
    // The move type last asked for through layer 3, 0 once that layer was cleared; 0 for an
    // animator that does not keep it.
    int32_t GetAnimacionCapa3() { return GetTipoAvance(); }
    void ActivaEfectoCarrera(bool activo) { efectoCarrera = activo ? 1 : 0; }
    bool IsEfectoCarrera() const { return efectoCarrera != 0; }
    // The blend weight of the running lean, 0 to 1.
    void SetPesoInclinacion(float peso) { pesoInclinacion = peso; }
    float GetPesoInclinacion() const { return pesoInclinacion; }
    void SetGiroDerrape(float) {}
    void SetPivoteDerrape(float) {}
    void SetGiroDerrapeJinete(float) {}
    void SetPivoteDerrapeJinete(float) {}
    void QuitaDerrape() {}

    void Inicializa();
    void CreaObjetoPrincipal();
    int32_t LeeVolumen(const NodoDatos* vol);
    int32_t LeeCilindro(const NodoDatos* parametros);
    int32_t LeePoligono(const NodoDatos* parametros);
    int32_t CargaRepresentacion(const char* nombre);
    void SetDueno(Bicho* b) { dueno = b; }
    void LiberaTodo();
    void SetActivo(bool activoNuevo);
    void CambiaEscenario(int32_t nuevo, PoligonoMapa* poligonoNuevo);
    // The floor polygon the graphics stand on, set when the bicho is placed in the same scenario.
    void SetPoligono(PoligonoMapa* poligonoNuevo) { poligono = poligonoNuevo; }

    // ---- Per tick and drawing ----
    void Actualiza(PoligonoMapa* poligonoNuevo, uint32_t anguloNuevo, float x, float y, float z, bool forzar);
    void ActualizaSiVisible(uint32_t anguloNuevo, float x, float y, float z, PoligonoMapa* poligonoNuevo,
                            int32_t escenarioNuevo);
    void ColocaGraficos(uint32_t anguloNuevo, float x, float y, float z, PoligonoMapa* poligonoNuevo,
                        int32_t escenarioNuevo, bool forzar);

    // ---- Playback (AnimadorReproduccion.cpp) ----
    void SetAnimacionActual(int32_t animacion);
    int32_t LanzaAnimacion(int32_t animacion, bool transicionDada, bool mezclar, int32_t framesMezcla,
                           bool sincronizada, float frameInicial, int32_t modo);
    int32_t LanzaAnimacionMezclada(int32_t animacion, int32_t framesMezcla, bool sincronizada, float frameInicial,
                                   int32_t modo);
    int32_t PonAnimacionEnFrame(int32_t animacion, float frameInicial, int32_t modo);
    int32_t LanzaAnimacionDoble(int32_t animacionBase, int32_t animacionCapa, float peso, float frameInicial,
                                int32_t modo);
    int32_t PonAnimacion3d(int32_t anim3d, float frameInicial, int32_t modo);
    int32_t ArrancaTramo3d(int32_t anim3d, int32_t frames, bool sincronizada, float frameInicial, int32_t modo);
    void AvanzaFrames(float paso);
    void DisparaEventosHasta(float frame);
    void SetFrameManual(float fraccion) { fraccionManual = fraccion; }
    void FijaFrameManual();
    int32_t SetFrameModelo(float t);
    void SetPesoMezcla(float peso);
    void SetAliasModelo(uint32_t valor);
    void SetAnimacionPorSecuencia(int32_t animacion);

    bool TieneAnimacion(int32_t animacion) const { return GetDefinicion(animacion) != nullptr; }
    // Whether the animation moves its creature (a general relative position).
    bool TieneDesplazamiento(int32_t animacion) const;
    bool ExisteAnimacion(int32_t animacion) const { return TieneAnimacion(animacion); }
    int32_t GetNumFramesAnim(int32_t animacion) const;
    int32_t GetFrameFinalAnim() const { return GetNumFramesAnim(animacionActual); }
    void GetDesplazamientoAnim(int32_t animacion, Vector3D& v) const;
    void GetDatoAnim(uint32_t& v, int32_t animacion) const;
    float GetPasoAvance() const;
    bool TieneMarcasTiempo(int32_t animacion) const;
    bool IsPonFinalTrasHerido(int32_t animacion) const;
    // The frame of the named time mark of the animation, or with no name of its first mark; -1 when
    // absent.
    int32_t BuscaMarca(int32_t animacion, const char* nombre) const;
    int32_t BuscaMarca(const char* nombre) const { return BuscaMarca(animacionActual, nombre); }
    bool IsEnFrame(int32_t animacion, int32_t frame) const;
    bool IsEnMarcaUnica(int32_t animacion) const;
    bool IsAnimacionTerminada() const;
    bool IsMezclando() const;
    bool TieneAspecto(int32_t aspecto) const;
    // The player's current frame; 0 without a player.
    float GetFrameActual() const;

    void PonAspecto(int32_t aspecto, bool fijo);
    void PonArmaEnMano(int32_t aspecto);
    void QuitaArmaEnMano();
    bool ForzarGeometria(int32_t g);
    bool ForzarGeometriaPorNombre(const char* nombre);
    bool IsGeometriaForzada() const { return geometriaAspecto != 0; }
    void QuitaGeometriaForzada();
    int32_t GetIndiceGeometria(const char* nombre) const;
    void QuitaModeloArma(const char* nombre);
    void PonModeloArma(const char* nombre);
    void SetCuadroRecorte(float x0, float y0, float z0, float x1, float y1, float z1, float alto);
    void QuitaCuadroRecorte();
    void SetPlanoRecorte(float a, float b, float c, float d);

    // Model-space node positions; 0, or 1 when a node is -1 or the pose cannot be had.
    int32_t CalculaPosicionesNodos(int32_t n, const int32_t* nodos, Vector3D* salida, int32_t anim3d, float frame,
                                   bool ciclica);
    int32_t GetPosicionesNodos(int32_t n, const char* const* nombres, Vector3D* salida, int32_t anim3d, float frame,
                               bool ciclica);
    Vector3D GetPosicionNodo(int32_t nodo, bool& encontrado);
    Vector3D GetPosicionNodoPorNombre(const char* nombre, bool& encontrado);
    Vector3D GetPosicionNodoGirada(int32_t nodo, const Vector3D* desplazamiento);
    Vector3D GetPosicionNodoGirada(const char* nombre, const Vector3D* desplazamiento);

    void CreaReproductorAnim();
    bool ActualizaReproductor();
    void ParaReproductor();
    void ReproduceAnim(int32_t modo, uint8_t valor);
    void SetColorReproductor(uint8_t rojo, uint8_t verde, uint8_t azul);

    // ---- Forwarders to the model's pose controller (AnimadorControl.cpp): nothing without a
    // model or a controller ----
    void SetInclinacion(int32_t a0, int32_t a1);
    void SetAltura(float a0);
    void SetMiradaBloqueada(bool a0);
    void MiraPunto(bool a0, const Vector3D* a1);
    void GiraCabeza(bool a0, int32_t a1);
    void SetGiroCuerpo(float a0);
    void SetGirosAuxiliares(float a0, float a1);
    void SetInclinacionFoco(float a0);
    void SetFlexion(float a0);
    void SetFlexiones4(const float* a0);
    void SetFlexiones6(const float* a0);
    void SetFlexiones6B(const float* a0);
    void SetFlexiones4B(const float* a0);
    void SetFlexiones6C(const float* a0);
    void SetFlexiones6D(const float* a0);
    void SetInclinacionCuerpo(float a0, float a1);
    void SetTorsion(float a0, float a1);
    void SetDesplazamientoRaiz(const Vector3D* a0);
    void SetGiroRaiz(int32_t a0);
    void QuitaDesplazamientoRaiz();
    void GanchoA(int32_t a0);
    void GanchoB();
    void SetPivote(const Vector3D* a0);
    void SetGiroPivote(int32_t a0);
    void QuitaPivote();
    void SetGiroDireccion(int32_t a0);
    void SetGiroDireccionTrasera(int32_t a0);
    void SetGiroRuedas4(const int32_t* a0);
    void SetGiroRuedas(int32_t a0);
    void SetAlturaRuedas4(const bool* a0, const float* a1);
    void SetAvanceOrugaIzq(float a0);
    void SetAvanceOrugaDer(float a0);
    void SetElevacionCanon(float a0);
    void SetGiroTorreta(float a0);
    void SetRetrocesoCanon(float a0);
    void SetAperturaEscotillas(float a0);
    void SetAperturaEscotillaTorreta(float a0);
    void SetAperturaEscotillasTraseras(float a0);
    void SetAlturaRuedaIzq(int32_t a0, float a1);
    void SetAlturaRuedaDer(int32_t a0, float a1);
    void SetAlturaRueda(int32_t a0, float a1);
    void SetGiroDummy(float a0, float a1, float a2);
    void SetAperturaPuertas(float a0);

    // ---- Layers, hooking and display state (AnimadorCapas.cpp) ----
    void SetCapaPreferente(bool fija);
    void SetCapa2(bool fija);
    void SetCapa3(bool fija);
    void SetCapa4(bool fija);
    void SetCapaSombra0();
    void SetCapaSombra1();
    void AplicaCambioOrden();
    void AplicaOrdenDefinicion();
    void SetCilindroOrden(float radio, float altura);
    void SetPoligonoOrden(int32_t n, const Punto2D* puntos, float altura);
    void SetAlturaOrden(float altura);
    bool GetRadioOrden(float& radio) const;
    bool SetRadioOrden(float radio);
    void SetRectanguloOrden(float altura, float x0, float x1, float y1, float y0);
    void SetEcuacionOrden(const float plano[4]);
    void SetEscalaOrden(float factor);
    // Scales the outline of a polygon volume by the factor, and its height with it; nothing for
    // other kinds.
    void EscalaVolumen(float factor);

    void EnganchaABicho(Bicho* b);
    void Desengancha();
    void SetPortador(Bicho* yo, Bicho* portadorNuevo);
    void SueltaPortado();
    void ConsultaMontura();
    void ReenganchaTrasCarga();
    void PreparaEnMundo();

    void SetSombraSeparada();
    void SetPosSombra(float x, float y, float z);
    void SetValorSombra(float v);
    void SetSombraVisible(bool on);
    void ActualizaZonaSombraAlternativa(PoligonoMapa* p);
    bool ActivaFlasheo(int32_t color);
    bool DesactivaFlasheo();
    void ActualizaPartesCadena();
    void SetResaltadoVistas(uint8_t valor);
    void SetSinResaltadoEnEscena(uint8_t valor);
    void SetSinIluminacion(uint8_t valor);
    // What a light leaves on the creature at night: the lit value of its graphics.
    void SetLuz(uint8_t iluminado);
    // The floor-mark flag of its graphic, set before every tick's update from the floor the
    // creature stands on (a shadow or out-of-map polygon) or from its motor.
    void SetSueloMarcado(bool marcado) { sueloMarcado = marcado ? 1 : 0; }
    bool IsSueloMarcado() const { return sueloMarcado != 0; }
    // The automatic stepping of its sequences: off while a weapon aimer plays the aiming frames.
    void SetPasoAutomatico(bool activo) { pasoAutomatico = activo ? 1 : 0; }
    bool IsPasoAutomatico() const { return pasoAutomatico != 0; }
    // What a scenery dummy's placement gives its animator: the leaning value of its main graphic,
    // the seven placement parameters of the object it leans out of (switched on and off), and a
    // value of its main graphic. Kept for the parts of the game that read them.
    void SetValorInclinacion(int32_t valor) { valorInclinacion = valor; }
    int32_t GetValorInclinacion() const { return valorInclinacion; }
    void SetParamsColocacion(const float parametros[7]);
    void QuitaParamsColocacion() { hayParamsColocacion = 0; }
    bool GetParamsColocacion(float parametros[7]) const;
    void SetValorGrafico(int32_t valor) { valorGrafico = valor; }
    int32_t GetValorGrafico() const { return valorGrafico; }
    // The effect of its graphic, as a scenery behaviour sets it (a ramp's lid): an effect value over
    // a rectangle of the ground, and the surface (a x + b y + c z + d = 0) the effect follows. Kept
    // for the parts of the game that read them; a fresh animator has value 0 and no surface.
    struct EfectoGrafico {
        float valor = 0.0f;
        float xDesde = 0.0f, xHasta = 0.0f, yDesde = 0.0f, yHasta = 0.0f;
        uint8_t conPlano = 0;
        float plano[4] = {};
    };
    void SetParamsEfecto(float valor, float xDesde, float xHasta, float yDesde, float yHasta);
    void SetPlanoEfecto(float a, float b, float c, float d);
    const EfectoGrafico& GetEfectoGrafico() const { return efectoGrafico; }
    // The flame-thrower effect at the weapon bone, once: the jet is made when it is missing and the
    // animator is set up.
    void CreaEfectoLanzallamas(int32_t modo);
    void SetMarcaRecorte(int32_t valor);
    void SetNivelObjeto(int32_t valor);
    void AvisaPartes();
    void SetInclinacionModelo(float grados, float valor, bool forzar);
    void SetPosicionForzada(const Vector3D& pos);
    void QuitaPosicionForzada() { hayPosReferenciaForzada = 0; }
    // The display position forced on the model; null while none is.
    const Vector3D* GetPosicionForzada() const { return hayPosReferenciaForzada ? &posReferenciaForzada : nullptr; }
    void SetPosOrdenForzada(const Vector3D& pos);
    void QuitaPosOrdenForzada() { hayPosOrdenForzada = 0; }
    void SetAnguloForzado(const uint32_t& anguloNuevo);
    void QuitaAnguloForzado() { hayAnguloVisualForzado = 0; }
    void CorrigeAnguloGiro(uint32_t anguloNominal, uint32_t anguloPedido);

    // ---- Effects, markers and icons (AnimadorEfectos.cpp) ----
    // Blood at the chest node: variant 0 a spray of 32 drops, 1 a cloud of 60 (under water);
    // nothing unless blood is allowed and none runs. Always 0.
    int32_t CreaEfectoSangre(int32_t variante);
    void ActualizaSangre();
    // The flame jet and the burning body.
    void ActualizaFuego();
    void ActualizaBurbujas();
    void ActualizaSoplete();
    void ActualizaChapoteos();
    void ActualizaHumo();
    void ActualizaIcono();
    // What a newly current animation asks for: blood and smoke started again, the underwater
    // bubbles removed; the bazooka blast; the flame jet started or hidden.
    void ReiniciaEfectos();
    void CreaEfectoBazooka();
    void ActualizaLanzallamas();
    void SetCuerpoEnLlamas(bool on);
    void SetMarcador(int32_t tipo);
    void SetIcono(int32_t tipo);
    // An action number 1 to 20, through the action-kind table; others are ignored.
    void SetIconoAccion(int32_t n);
    void ActualizaMarcador();
    // The mission's flame images (two tables of "Lanzallamas00".."Lanzallamas04" from the
    // effects library); 0. Released at mission end.
    static int32_t InicializaRepresentaciones();
    static void LiberaRepresentaciones();
    static void AvanzaRepresentaciones() {}

    GESistemaParticulas* GetEfectoSangre() const { return parteSangre.get(); }
    GESistemaParticulas* GetEfectoBurbujas() const { return parteBurbujas.get(); }
    GESistemaParticulas* GetEfectoCuerpoEnLlamas() const { return parteCuerpoEnLlamas.get(); }
    GESistemaParticulas* GetEfectoLlamarada() const { return parteLlamarada.get(); }
    GEObjetoGrafico* GetObjetoLlamarada() const { return objetoLlamarada; }
    const GEPlanoParticulas* GetPlanoCorte() const { return planoCorte.get(); }
    EmisorEfectos* GetEmisorBurbujasSuperficie() const { return emisorBurbujasSuperficie.get(); }
    EmisorEfectos* GetEmisorSoplete() const { return emisorSoplete.get(); }
    EmisorEfectos* GetEmisorChapoteo() const { return emisorChapoteo.get(); }
    EmisorEfectos* GetEmisorRemo() const { return emisorRemo.get(); }
    EmisorEfectos* GetEmisorOrilla() const { return emisorOrilla.get(); }
    EmisorEfectos* GetEmisorHumo() const { return emisorHumo.get(); }
    GEParteSprite* GetParteMarcador() const { return parteMarcador; }
    GEParteSprite* GetParteIcono() const { return parteIcono; }
    int32_t GetTipoMarcador() const { return tipoMarcador; }
    int32_t GetTipoIcono() const { return tipoIcono; }

    // ---- Queries ----
    bool IsConfigurado() const { return configurado != 0; }
    bool IsActivo() const { return activo != 0; }
    int32_t GetAnimacionActual() const { return animacionActual; }
    const DefAnimacion* GetDefinicionActual() const { return definicionActual; }
    const DefAnimacion* GetDefinicion(int32_t animacion) const;
    Representacion* GetRepresentacion() const { return representacion; }
    const char* GetNombreRepresentacion() const { return nombreRepresentacion.c_str(); }
    ModeloBicho* GetModelo() const { return modelo.get(); }
    GEObjetoGrafico* GetObjetoPrincipal() const { return objetoPrincipal; }
    GEObjetoGrafico* GetObjetoSombra() const { return objetoSombra; }
    GEParteMalla* GetParteModelo() const { return parteModelo; }
    GEParteMalla* GetParteSombra() const { return parteSombra; }
    ReproductorGrafico* GetReproductor() const { return reproductor.get(); }
    int32_t GetEscenario() const { return escenario; }
    uint32_t GetAngulo() const { return angulo; }
    uint32_t GetAnguloVisual() const { return anguloVisual; }
    const Vector3D& GetPosicion() const { return posicion; }
    float GetNumFrames() const { return numFrames; }
    Bicho* GetEnganchadoA() const { return enganchadoA; }
    Bicho* GetPortado() const { return portado; }
    Bicho* GetPortador() const { return portador; }
    Bicho* GetDueno() const { return dueno; }
    bool IsAnimacionRecienPuesta() const { return animacionRecienPuesta != 0; }
    // A pose given again (after a load) is no new start: the flag is put back as it was.
    void SetAnimacionRecienPuesta(bool puesta) { animacionRecienPuesta = puesta ? 1 : 0; }
    bool IsAnimacionCambiada() const { return animacionCambiada != 0; }
    int32_t GetAspectoActual() const { return aspectoActual; }
    bool IsAspectoFijo() const { return aspectoFijo != 0; }
    int32_t GetGeometriaForzada() const { return geometriaForzada; }
    bool IsFlasheo() const { return flasheo != 0; }
    uint8_t GetResaltadoVistas() const { return resaltadoVistas; }
    bool IsVisible() const { return visible != 0; }
    const Vector3D& GetPosReferenciaFija() const { return posReferenciaFija; }
    const Vector3D& GetPosOrdenFija() const { return posOrdenFija; }
    // The draw layer the main object asks for by its flags (4, 3, 1, 2 or 0).
    int32_t GetCapaPedida() const;
    bool IsEnCapaPreferente() const { return enCapaPreferente != 0; }
    bool IsCapaPreferenteFija() const { return capaPreferenteFija != 0; }
    bool IsEnCapa2() const { return enCapa2 != 0; }
    bool IsEnCapa3() const { return enCapa3 != 0; }
    bool IsEnCapa4() const { return enCapa4 != 0; }
    bool IsMotionBlurCorriendo() const { return motionBlurCorriendo != 0; }

protected:
    // The model's pose controller; null without a model or controller.
    ControlModelo3d* Control() const;
    // The view layers of the scenario the graphics live in; null without a view.
    CapasVista* GetCapas() const;
    // The animator of a bicho; null without one.
    static Animador* AnimadorDe(const Bicho* b);
    // Unhooks the graphics from those of `otro`, the animator they hang from (null: only the link
    // is dropped).
    void DesenganchaDe(Animador* otro);
    int32_t ArrancaConTransicion(int32_t animacion, int32_t frames, int32_t fase, float frameInicial, int32_t modo);
    float FrameAjustado(const DefAnimacion* def, float frameInicial) const;
    void AplicaMascaras(const DefAnimacion* def);
    void AplicaPortick(float f0, float f1);
    void DisparaMarcas(float f0, float f1);
    void PasoJugador(float paso);
    void MueveObjetos(int32_t capaPrincipal, int32_t capaSombra);
    void CreaParteModelo();
    void RestauraReferencia(uint32_t tipo, float radio, float altura, const float plano[4], uint32_t n,
                            const Punto2D* puntos);
    void EnlazaPartes(Bicho* b);
    void ColocaUno(uint32_t a, float x, float y, float z, PoligonoMapa* p, int32_t e);
    void EntregaPose(ModeloBicho* m);
    void LiberaSombra();
    int32_t GrabaCargaCampos(int32_t d, FlujoGrabaCarga* f);
    int32_t GrabaCargaReferencia(int32_t d, FlujoGrabaCarga* f);
    int32_t CargaGraficos(int32_t d, FlujoGrabaCarga* f);
    // Effects (AnimadorEfectos.cpp): a node's world point (false, nothing written, when the node
    // or its pose cannot be had); the six sets, the blood and the flame jet removed (SetActivo);
    // every effect removed (LiberaTodo); an effect put in a main-object slot through a holder
    // part (false, the effect kept by the caller, when the slot cannot take it).
    // The per-tick effect steps, each while its effect runs or the animation asks for it.
    void ActualizaEfectos();
    bool PuntoNodo(int32_t nodo, const Vector3D* desplazamiento, Vector3D& punto);
    void QuitaEfectosTransitorios();
    void LiberaEfectos();
    bool PonEnRanura(GESistemaParticulas* efecto, uint32_t ranura);
    void QuitaDeRanura(std::unique_ptr<GESistemaParticulas>& efecto, uint32_t ranura);
    void QuitaLlamarada();
    // Makes the flame jet's object (when missing) and the jet, lit, at the creature's place.
    void CreaLlamarada();
    EmisorEfectos* NuevoEmisor(std::unique_ptr<EmisorEfectos>& emisor, int32_t escenario, const Vector3D& p, uint32_t a,
                               int32_t n, float radio, float altura);
    int32_t MarcaOFrame(const char* nombre, int32_t siFalta) const;
    // A single sprite part in a main-object slot; null when it cannot be had.
    GEParteSprite* NuevoSprite(uint32_t ranura);

    uint8_t flagBase = 1;
    uint8_t mantenSangre = 0;
    uint8_t sangre = 1;
    uint8_t resaltadoVistas = 0;
    float numFrames = 1.0f;
    uint32_t anguloAnterior = 0;
    Vector3D posAnterior;
    uint8_t visible = 1;
    PoligonoMapa* poligonoAnterior = nullptr;
    PoligonoMapa* poligono = nullptr;
    uint32_t angulo = 0;
    Vector3D posicion;
    const void* identidadDueno = nullptr;
    std::unique_ptr<ModeloBicho> modelo;
    uint8_t configurado = 0;
    int32_t tipoMarcador = 0;
    int32_t tipoIcono = 0;
    uint8_t flasheo = 0;
    int32_t colorFlasheo = 0;
    Representacion* representacion = nullptr;
    GEObjetoGrafico* objetoPrincipal = nullptr;
    GEObjetoGrafico* objetoSombra = nullptr;
    GEParteMalla* parteSombra = nullptr;
    int32_t animacionActual = -1;
    const DefAnimacion* definicionActual = nullptr;
    Bicho* enganchadoA = nullptr;
    Bicho* portado = nullptr;
    Bicho* portador = nullptr;
    GEParteMalla* parteModelo = nullptr;
    uint8_t activo = 1;
    uint8_t conSombra = 0;
    Vector3D posReferenciaFija{kSinFijar, 0.0f, 0.0f};
    Vector3D posOrdenFija{kSinFijar, 0.0f, 0.0f};
    Vector3D posOrdenForzada;
    uint8_t hayPosOrdenForzada = 0;
    int32_t escenario = 0;
    Bicho* dueno = nullptr;
    uint8_t hayPosReferenciaForzada = 0;
    Vector3D posReferenciaForzada{kSinFijar, 0.0f, 0.0f};
    uint8_t hayAnguloVisualForzado = 0;
    uint32_t anguloVisual = 0;
    std::string nombreRepresentacion;
    uint8_t tieneNombre = 0;
    float fraccionManual = 0.0f;
    uint8_t animacionRecienPuesta = 0;
    uint8_t animacionCambiada = 0;
    uint8_t geometriaAspecto = 0;
    int32_t geometriaForzada = 0;
    uint8_t enZonaSombraAlternativa[16] = {};
    uint8_t motionBlurCorriendo = 0;
    uint8_t efectoCarrera = 0;
    float pesoInclinacion = 1.0f;
    uint8_t enCapaPreferente = 0, capaPreferenteFija = 0, enCapa3 = 0, capa3Fija = 0, enCapa4 = 0, capa4Fija = 0,
            enCapa2 = 0, capa2Fija = 0;
    int32_t aspectoActual = 0;
    uint8_t aspectoFijo = 0;
    std::unique_ptr<ReproductorGrafico> reproductor;
    Vector3D pasoBurbujas;
    int32_t cuentaBurbujas = 50;
    uint8_t inicioPendienteCargado = 0;  // a loaded record's pending animation start, taken once the load ends
    // The effects (owned) and the parts or objects that show them.
    GEParteSprite* parteMarcador = nullptr;
    GEParteSprite* parteIcono = nullptr;
    std::unique_ptr<GESistemaParticulas> parteSangre, parteBurbujas, parteCuerpoEnLlamas, parteLlamarada;
    GEObjetoGrafico* objetoLlamarada = nullptr;
    std::unique_ptr<GEPlanoParticulas> planoCorte;
    std::unique_ptr<EmisorEfectos> emisorBurbujasSuperficie, emisorSoplete, emisorChapoteo, emisorRemo, emisorOrilla,
        emisorHumo;
    DatosMisionAnimador* datosMision = nullptr;
    int32_t valorInclinacion = 0;
    uint8_t sueloMarcado = 0;
    uint8_t pasoAutomatico = 1;
    uint8_t hayParamsColocacion = 0;
    float paramsColocacion[7] = {};
    int32_t valorGrafico = 0;
    EfectoGrafico efectoGrafico;

    // The copies of the model's pose handed to the main and shadow parts while a separate
    // shadow exists.
    GEParametrosMalla poseModelo, poseSombra;
};

// An animator under its class name (the animator registry's): the name (256-byte text; empty
// for none), then the animator's record. On load a new animator of that class reads its record;
// an unknown class fails at once, right after its name, with `animador` null. 0, or 1.
int32_t GrabaCargaAnimador(int32_t direccion, FlujoGrabaCarga* flujo, Animador*& animador);
