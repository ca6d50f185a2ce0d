// The definition reader: a node of a mission's "BICHOS" section, of an item macro or of a special
// object becomes a loaded bicho with its parts. Keys are looked up by name; a part is made only
// when its key is there; any failure releases every part made so far and answers 1.
//
// A part made by class name is written as a key whose child 0 is the class and child 1 the
// configuration, and all of them are read by one routine (`LeeParteDeClase`): a missing class
// fails (the selection zone excepted: it then gets the default cylinder); a class its registry
// does not know fails, with a message naming it; a class the registry names but whose part of the
// game is not built yet gives no part, with a message, and the bicho still reads; a missing
// configuration or a configuration that answers non-zero deletes the part and fails.
#include <cstring>

#include <new>
#include <string>

#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Accion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Registros/RegistroMotor.h"
#include "Juego/Registros/Registros.h"
#include "base/CompararTextos.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

constexpr int32_t TAM_CLASE = 256;  // class names of parts: at most 255 characters
constexpr int32_t TAM_TIPO_ANIMADOR = 50;  // animator types: at most 49
constexpr int32_t TAM_SENTIDO = 32;  // hearing and smell classes: at most 31
constexpr float ALCANCE_OLFATO = 50.0f;
constexpr float RADIO_ZONA_DEFECTO = 10.0f;
constexpr float ALTURA_ZONA_DEFECTO = 50.0f;
// Ally identities whose animator hides the rifle until the sniper rifle is taken.
constexpr int32_t IDENTIDAD_FRANCOTIRADOR = 2;
constexpr int32_t IDENTIDAD_MIRELDA = 7;

// The class (child 0) and configuration (child 1) of a part's key.
struct ParteNombrada {
    bool hayClase = false;
    char clase[TAM_CLASE] = {};
    const NodoDatos* configuracion = nullptr;
};

ParteNombrada LeeParteNombrada(const NodoDatos* clave, int32_t tamClase = TAM_CLASE)
{
    ParteNombrada parte;
    const NodoDatos* clase = clave->GetHijoIndice(0);
    if (clase != nullptr) {
        parte.hayClase = true;
        clase->ValorCadena(parte.clase, tamClase);
    }
    parte.configuracion = clave->GetHijoIndice(1);
    return parte;
}

// The collision class of a name, compared exactly.
int32_t TipoColisionPorNombre(const char* nombre)
{
    static const struct {
        const char* nombre;
        int32_t tipo;
    } kTipos[] = {{"CONSTRUCCION", COLISION_CONSTRUCCION},
                  {"EXPLOSION", COLISION_EXPLOSION},
                  {"VEHICULO_PESADO", COLISION_VEHICULO_PESADO},
                  {"VEHICULO", COLISION_VEHICULO},
                  {"PEATON", COLISION_PEATON},
                  {"ATRAVESABLE", COLISION_ATRAVESABLE}};
    for (const auto& t : kTipos)
        if (std::strcmp(t.nombre, nombre) == 0) return t.tipo;
    return COLISION_OTRO;
}

// The text of a node, cut to the buffer.
void Texto(const NodoDatos* nodo, char* buffer, int32_t longitud)
{
    buffer[0] = '\0';
    if (nodo != nullptr) nodo->ValorCadena(buffer, longitud);
}

// A message about a part of a bicho's definition, for the developer.
void AvisaParte(const Bicho& bicho, const char* clave, const std::string& texto)
{
    plataforma::SalidaDepuracion(
        (std::string("bicho ") + bicho.GetNombre() + ": " + clave + " " + texto + "\n").c_str());
}

// How a registry holds a class name: the row of a built class, of a class not built yet, or none.
enum class EstadoClase { Construida, Pendiente, Desconocida };

template <class Registro>
EstadoClase EstadoDeClase(const char* clase)
{
    const auto* entrada = Registro::BuscaEntrada(clase);
    if (entrada == nullptr) return EstadoClase::Desconocida;
    return entrada->creador != nullptr ? EstadoClase::Construida : EstadoClase::Pendiente;
}

// Reads one part named by class (see the top of the file). `crea(clase)` makes the part (null
// when memory runs out), `configura(parte, nodo)` answers 0 when the part took its configuration,
// `destruye(parte)` deletes a part that did not. 0 with `destino` set, or left alone for a class
// not built yet; 1 on failure, `destino` untouched.
template <class Hueco, class Crea, class Configura, class Destruye>
int32_t LeeParteDeClase(const Bicho& bicho, const char* clave, const ParteNombrada& parte, EstadoClase estado,
                        Crea crea, Configura configura, Destruye destruye, Hueco& destino)
{
    if (!parte.hayClase) {
        AvisaParte(bicho, clave, "has no class; the bicho is not read");
        return 1;
    }
    if (estado == EstadoClase::Desconocida) {
        AvisaParte(bicho, clave, std::string("names the unknown class \"") + parte.clase + "\"; the bicho is not read");
        return 1;
    }
    if (estado == EstadoClase::Pendiente) {
        AvisaParte(bicho, clave, std::string("class \"") + parte.clase + "\" is not built yet; the part is skipped");
        return 0;
    }
    auto* nueva = crea(parte.clase);
    if (nueva == nullptr) return 1;
    if (parte.configuracion == nullptr || configura(nueva, parte.configuracion) != 0) {
        if (parte.configuracion != nullptr)
            AvisaParte(bicho, clave,
                       std::string("class \"") + parte.clase + "\" refuses its configuration; the bicho is not read");
        destruye(nueva);
        return 1;
    }
    PonParte(destino, nueva);
    return 0;
}

}  // namespace

int32_t Bicho::Lee(const NodoDatos* nodo, Bicho* fuentePosicion)
{
    if (cargado) {
        LiberaPartes();
        cargado = 0;
    }
    InicializaCampos();
    if (nodo == nullptr) return 1;

    int32_t error = 0;
    const NodoDatos* token = nodo->GetHijo("TOKEN");
    bool sinMochila = false;
    if (token == nullptr) {
        SetNombre("DESCONOCIDO");
        error = 1;
    } else {
        char texto[TAM_NOMBRE_ENTIDAD] = {};
        token->ComoNombre(texto);
        SetNombre(texto);
        sinMochila = nodo->GetBool("SINMOCHILA", false);
        error = LeePosicion(nodo, fuentePosicion);
        if (!error) {
            fantasma = nodo->GetBool("BICHO_ES_FANTASMA", false) ? 1 : 0;
            const NodoDatos* anguloNodo = nodo->GetHijo("ANGULO");
            angulo = anguloNodo != nullptr ? anguloNodo->ComoAngulo() : 0;
            radioExtraManejo = nodo->GetFloat("RADIOEXTRAMANEJO", 5.0f);
        }
    }
    LeeSuelo();
    if (!error) error = LeePartes(nodo);
    // The senses, the side and the harassment counters are read even after a failure.
    if (LeeSentidos(nodo) != 0) error = 1;

    if (!error) {
        if (const NodoDatos* conducibles = nodo->GetHijo("PUEDE_CONDUCIR")) {
            for (int32_t i = 0; i < conducibles->GetNumHijos(); ++i) {
                char nombre[TAM_CLASE];
                Texto(conducibles->GetHijoIndice(i), nombre, TAM_CLASE);
                for (const TipoConducible& t : TIPOS_CONDUCIBLES)
                    if (IgualesSinMayusculas(t.nombre, nombre)) PonEstado(PALABRA_CONDUCIBLES, t.bit);
            }
        }
        if (const NodoDatos* cuadricula = nodo->GetHijo("BICHOENCUAD")) LeeCuadricula(cuadricula);
        if (nodo->GetHijo("REMOLQUE") != nullptr) {
            std::unique_ptr<OcupantesRemolque> nuevos(new (std::nothrow) OcupantesRemolque);
            if (nuevos != nullptr && nuevos->Inicializa(this) == 0) ocupantes.reset(nuevos.release());
            if (ocupantes == nullptr) {
                LiberaPartes();
                return 1;
            }
        }
        cargado = 1;
        if (!nodo->GetBool("FLOTANDO", false) && poligono != nullptr) {
            posicion.z = poligono->GetAlturaEn(posicion.x, posicion.y);
            PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
        }
        error = LeeObjetos(nodo, sinMochila);
        if (nodo->GetBool("VELOCIDADES_PREFIJADAS", false)) PonEstado(PALABRA_ENTIDAD, ENTIDAD_VELOCIDADES_PREFIJADAS);
        if (!error) error = LeeContenido(nodo);
        if (vida < 1) vidaMaxima = vida = nodo->GetInt("VIDA", 0);
        if (!error) error = LeeDatosFinales(nodo);
    }
    if (!error) return 0;
    LiberaPartes();
    cargado = 0;
    return 1;
}

int32_t Bicho::LeePosicion(const NodoDatos* nodo, Bicho* fuente)
{
    if (fuente != nullptr) {
        escenario = fuente->escenario;
        posicion = fuente->posicion;
        PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
        return 0;
    }
    const NodoDatos* pos = nodo->GetHijo("POS");
    if (pos == nullptr) return 1;
    int32_t error = 0;
    if (const NodoDatos* esc = pos->GetHijo("ESC")) {
        char nombre[TAM_CLASE];
        Texto(esc, nombre, TAM_CLASE);
        escenario = GetNumEscenarioMundo(nombre);
    } else {
        error = 1;
    }
    if (const NodoDatos* xyz = pos->GetHijo("XYZ")) {
        float v[3] = {};
        xyz->ComoVector3(v);
        posicion = {v[0], v[1], v[2]};
    } else {
        error = 1;
    }
    return error;
}

void Bicho::LeeSuelo()
{
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escenario);
    if (g == nullptr) {
        poligono = nullptr;
        return;
    }
    poligono = g->GetPoligonoBajoPunto(posicion.x, posicion.y, posicion.z);
    if (poligono == nullptr) poligono = g->GetPoligonoEncima(posicion.x, posicion.y, posicion.z);
    if (poligono != nullptr) return;
    // Nowhere under or above the point: the bicho goes to the scene's first polygon, at its centre
    // on its surface.
    if (PoligonoMapa* primero = g->GetPoligono(0)) {
        poligono = primero;
        posicion = {primero->centro.x, primero->centro.y, primero->GetAlturaEn(primero->centro.x, primero->centro.y)};
        PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    }
}

int32_t Bicho::LeePartes(const NodoDatos* nodo)
{
    if (const NodoDatos* k = nodo->GetHijo("VOLCOLISION"); k != nullptr && LeeVolumenColision(k)) return 1;
    if (const NodoDatos* k = nodo->GetHijo("TIPOCOLISION")) {
        char nombre[TAM_CLASE];
        Texto(k, nombre, TAM_CLASE);
        tipoColision = TipoColisionPorNombre(nombre);
    }
    if (const NodoDatos* k = nodo->GetHijo("VISTA"); k != nullptr && LeeVista(k)) return 1;
    if (const NodoDatos* k = nodo->GetHijo("ANIMADOR"); k != nullptr && LeeAnimador(k)) return 1;
    if (const NodoDatos* k = nodo->GetHijo("MOTOR"); k != nullptr && LeeMotor(k)) return 1;
    if (const NodoDatos* k = nodo->GetHijo("PUNTOMANEJO")) {
        datosAproximacion = GetServiciosNavegacionBicho().LeeDatosAproximacion(k);
        if (datosAproximacion == nullptr) return 1;
    }
    if (const NodoDatos* k = nodo->GetHijo("USAHAB"); k != nullptr && LeePasajero(k)) return 1;
    if (const NodoDatos* k = nodo->GetHijo("ACCIONES"); k != nullptr && LeeAcciones(k)) return 1;
    if (const NodoDatos* k = nodo->GetHijo("COLORPUNTOLIBRETA")) {
        char nombre[TAM_CLASE];
        Texto(k, nombre, TAM_CLASE);
        const int32_t color = GetColorLibretaPorNombre(nombre);
        if (color >= 0) colorLibreta = color;
    }
    if (const NodoDatos* k = nodo->GetHijo("ZONASELECCION"); k != nullptr && LeeZonaSeleccion(k)) return 1;
    return 0;
}

int32_t Bicho::LeeVolumenColision(const NodoDatos* clave)
{
    const ParteNombrada parte = LeeParteNombrada(clave);
    return LeeParteDeClase(
        *this, "VOLCOLISION", parte, EstadoDeClase<RegistroVolumenesColision>(parte.clase),
        [](const char* c) { return RegistroVolumenesColision::CreaPorNombre(c); },
        [](VolumenColision* v, const NodoDatos* n) { return v->Lee(n); }, BorraParteBicho{}, volumenColision);
}

int32_t Bicho::LeeVista(const NodoDatos* clave)
{
    ServiciosSentidosBicho& s = GetServiciosSentidosBicho();
    const ParteNombrada parte = LeeParteNombrada(clave);
    return LeeParteDeClase(
        *this, "VISTA", parte, EstadoDeClase<RegistroVista>(parte.clase),
        [](const char* c) { return RegistroVista::CreaPorNombre(c); },
        [&](Vista* v, const NodoDatos* n) { return s.ConfiguraVista(v, n, this); },
        [&](Vista* v) { s.DestruyeVista(v); }, vista);
}

int32_t Bicho::LeeMotor(const NodoDatos* clave)
{
    ServiciosMotorBicho& s = GetServiciosMotorBicho();
    const ParteNombrada parte = LeeParteNombrada(clave);
    return LeeParteDeClase(
        *this, "MOTOR", parte, EstadoDeClase<RegistroMotor>(parte.clase), [&](const char* c) { return s.CreaMotor(c); },
        [&](Motor* m, const NodoDatos* n) { return s.ConfiguraMotor(m, n, this); },
        [&](Motor* m) { s.DestruyeMotor(m); }, motor);
}

int32_t Bicho::LeeAnimador(const NodoDatos* clave)
{
    const ParteNombrada parte = LeeParteNombrada(clave, TAM_TIPO_ANIMADOR);
    if (parte.hayClase && std::strcmp(parte.clase, "Animador2d") == 0) {
        // The object is made even when its graphic cannot be (no graphic set of that name): it then
        // shows nothing, and the bicho that holds it still reads.
        objetoMundo.reset(new (std::nothrow) ObjetoMundo);
        if (objetoMundo == nullptr) return 1;
        objetoMundo->Lee(escenario, parte.configuracion);
        return 0;
    }
    auto configura = [this](Animador* a, const NodoDatos* n) { return a->Configura(nombre, n, escenario, true); };
    if (LeeParteDeClase(
            *this, "ANIMADOR", parte, EstadoDeClase<RegistroAnimador>(parte.clase),
            [](const char* c) { return RegistroAnimador::CreaPorNombre(c); }, configura, BorraParteBicho{}, animador))
        return 1;
    // Unlike the other parts, a bicho whose animator is not made does not read.
    if (animador == nullptr) return 1;
    animador->SetDueno(this);
    const int32_t identidad = GetIdentidadPorNombre(nombre);
    if (identidad == IDENTIDAD_FRANCOTIRADOR || identidad == IDENTIDAD_MIRELDA) animador->QuitaModeloArma("fusil");
    return 0;
}

int32_t Bicho::LeePasajero(const NodoDatos* clave)
{
    ServiciosVehiculoBicho& s = GetServiciosVehiculoBicho();
    PasajeroBicho* nuevo = s.CreaPasajero();
    if (nuevo == nullptr) return 1;
    if (s.InicializaPasajero(nuevo, this, clave) != 0) {
        s.DestruyePasajero(nuevo);
        return 1;
    }
    pasajero = nuevo;
    return 0;
}

int32_t Bicho::LeeAcciones(const NodoDatos* clave)
{
    const BorraParteBicho destruye;
    for (int32_t i = 0; i < clave->GetNumHijos(); ++i) {
        const NodoDatos* entrada = clave->GetHijoIndice(i);
        if (entrada == nullptr) return 1;
        const ParteNombrada parte = LeeParteNombrada(entrada);
        Accion* accion = nullptr;
        if (LeeParteDeClase(
                *this, "ACCIONES", parte, EstadoDeClase<RegistroAccion>(parte.clase),
                [](const char* c) { return RegistroAccion::CreaPorNombre(c); },
                [](Accion* a, const NodoDatos* n) { return a->Inicializa(n); }, destruye, accion))
            return 1;
        if (accion == nullptr) continue;
        accion->SetDueno(this);
        // Refused while the list is walked: the action is not kept.
        if (!acciones.Anade(accion)) destruye(accion);
    }
    return 0;
}

int32_t Bicho::LeeZonaSeleccion(const NodoDatos* clave)
{
    const ParteNombrada parte = LeeParteNombrada(clave);
    if (!parte.hayClase) {
        // The default zone: a cylinder, made through the registry so that the save finds its name.
        zonaSeleccion.reset(RegistroFormasVolumen::CreaPorNombre("Cilindro"));
        auto* cilindro = dynamic_cast<FormaCilindro*>(zonaSeleccion.get());
        if (cilindro == nullptr) {
            zonaSeleccion.reset();
            return 0;
        }
        cilindro->SetCilindro(RADIO_ZONA_DEFECTO, ALTURA_ZONA_DEFECTO);
        return 0;
    }
    return LeeParteDeClase(
        *this, "ZONASELECCION", parte, EstadoDeClase<RegistroFormasVolumen>(parte.clase),
        [](const char* c) { return RegistroFormasVolumen::CreaPorNombre(c); },
        [](FormaVolumen* f, const NodoDatos* n) { return f->Lee(n); }, BorraParteBicho{}, zonaSeleccion);
}

int32_t Bicho::LeeSentidos(const NodoDatos* nodo)
{
    ServiciosSentidosBicho& s = GetServiciosSentidosBicho();
    int32_t error = 0;
    // A sense's key holds only its class: the key itself stands for the configuration.
    if (const NodoDatos* k = nodo->GetHijo("OIDO")) {
        ParteNombrada parte = LeeParteNombrada(k, TAM_SENTIDO);
        parte.configuracion = k;
        Oido* nuevo = nullptr;
        error |= LeeParteDeClase(
            *this, "OIDO", parte, EstadoDeClase<RegistroOido>(parte.clase),
            [](const char* c) { return RegistroOido::CreaPorNombre(c); },
            [&](Oido* o, const NodoDatos*) {
                s.VinculaOido(o, this);
                s.ActivaOido(o, true);
                return 0;
            },
            [&](Oido* o) { s.DestruyeOido(o); }, nuevo);
        if (nuevo != nullptr) {
            if (oido != nullptr) s.DestruyeOido(oido);
            oido = nuevo;
        }
    } else if (oido != nullptr) {
        s.ActivaOido(oido, false);
    }
    if (const NodoDatos* k = nodo->GetHijo("OLFATO")) {
        ParteNombrada parte = LeeParteNombrada(k, TAM_SENTIDO);
        parte.configuracion = k;
        Olfato* nuevo = nullptr;
        error |= LeeParteDeClase(
            *this, "OLFATO", parte, EstadoDeClase<RegistroOlfato>(parte.clase),
            [](const char* c) { return RegistroOlfato::CreaPorNombre(c); },
            [&](Olfato* o, const NodoDatos*) {
                s.VinculaOlfato(o, this, ALCANCE_OLFATO);
                s.ActivaOlfato(o, true);
                return 0;
            },
            [&](Olfato* o) { s.DestruyeOlfato(o); }, nuevo);
        if (nuevo != nullptr) {
            if (olfato != nullptr) s.DestruyeOlfato(olfato);
            olfato = nuevo;
        }
    } else if (olfato != nullptr) {
        s.ActivaOlfato(olfato, false);
    }
    // An unknown side is no error here: the bicho stays neutral.
    char bando[TAM_CLASE];
    nodo->GetCadena("BANDO", bando, TAM_CLASE, "DESCONOCIDO");
    SetBandoPorNombre(bando);
    contadoresAcoso = CreaContadoresAcoso(this);
    return error;
}

void Bicho::LeeCuadricula(const NodoDatos* clave)
{
    DimCuadricula* dim = new (std::nothrow) DimCuadricula;
    if (dim == nullptr) return;
    dim->ancho = clave->GetInt("DIMBICHOX", 0);
    dim->alto = clave->GetInt("DIMBICHOY", 0);
    char grafico[TAM_CLASE];
    if (const NodoDatos* libreria = clave->GetHijo("LIBRERIA")) {
        Texto(libreria, grafico, TAM_CLASE);
        dim->grafico = GetIndiceClaseGrafico(grafico);
    }
    if (const NodoDatos* gfx = clave->GetHijo("GFX")) {
        Texto(gfx, grafico, TAM_CLASE);
        dim->grafico = GetIndiceClaseGrafico(grafico);
    } else {
        nombreInventarioPropio = 1;
    }
    dimCuadricula.reset(dim);
}

int32_t Bicho::CreaObjetosPortadosSiFalta()
{
    if (objetosPortados == nullptr) {
        // One whose initialisation fails is deleted as it is, never installed.
        std::unique_ptr<ObjetosPortados> nuevos(new (std::nothrow) ObjetosPortados);
        if (nuevos != nullptr && nuevos->Inicializa(this) == 0) objetosPortados.reset(nuevos.release());
    }
    return objetosPortados != nullptr ? 0 : 1;
}

int32_t Bicho::LeeObjetos(const NodoDatos* nodo, bool sinMochila)
{
    if (nodo->GetBool("CREA_CUADRICULA_A_PARTIR_DEL_ARMA", false)) {
        char conjunto[TAM_CLASE];
        nodo->GetCadena("ANIM_CREAR_CUADRICULA", conjunto, TAM_CLASE, "");
        if (const ConjuntoAnimacion* c = BuscaConjuntoAnimacion(conjunto)) {
            if (CreaObjetosPortadosSiFalta()) return 1;
            mochila.reset(CreaMochila(c->columnas, c->filas, c->graficoCuadricula));
            return mochila != nullptr ? 0 : 1;
        }
    }
    if (nodo->GetInt("CONTENEDOR", 0) != 0 && !sinMochila && CreaObjetosPortadosSiFalta()) return 1;
    if (const NodoDatos* cuadricula = nodo->GetHijo("MICUADRICULA")) {
        if (CreaObjetosPortadosSiFalta()) return 1;
        char grafico[TAM_CLASE];
        cuadricula->GetCadena("GFXCUAD", grafico, TAM_CLASE, "");
        mochila.reset(CreaMochila(cuadricula->GetInt("DIMCUADX", 0), cuadricula->GetInt("DIMCUADY", 0),
                                  GetIndiceGraficoCuadricula(grafico)));
        return mochila != nullptr ? 0 : 1;
    }
    const MochilaAliado m = GetMochilaPorDefectoAliadoPorNombre(nombre);
    if (bandoDefinido == BANDO_ALIADO && mochila == nullptr && !sinMochila && GetIdentidadPorNombre(nombre) != 0 &&
        m.grafico != GRAFICO_SIN_MOCHILA && m.grafico != GRAFICO_CUADRICULA_NINGUNO) {
        if (CreaObjetosPortadosSiFalta()) return 1;
        mochila.reset(CreaMochila(m.columnas, m.filas, m.grafico));
        return mochila != nullptr ? 0 : 1;
    }
    return 0;
}

int32_t Bicho::LeeContenido(const NodoDatos* nodo)
{
    if (const NodoDatos* k = nodo->GetHijo("DUMMY")) {
        // The world's once registered; deleted here when it cannot be read.
        std::unique_ptr<Dummy> nuevo(new (std::nothrow) Dummy);
        if (nuevo == nullptr || nuevo->Lee(this, k) != 0) return 1;
        dummy = nuevo.release();
        RegistraDummyMundo(dummy);
    }
    if (const NodoDatos* k = nodo->GetHijo("GEL")) {
        estadoLogico = GetServiciosNavegacionBicho().CreaEstadoLogico(k, this);
        if (estadoLogico == nullptr) return 1;
    }
    if (const NodoDatos* k = nodo->GetHijo("HABITACULO")) {
        habitaculo = GetServiciosVehiculoBicho().CreaHabitaculo(this, k);
        if (habitaculo == nullptr) return 1;
    }
    if (const NodoDatos* k = nodo->GetHijo("BICHOS"); k != nullptr && (!HayMundoEnCurso() || !LeeBichosMundo(k, this)))
        return 1;
    if (const NodoDatos* k = nodo->GetHijo("COMPORTAMIENTO"); k != nullptr && LeeComportamiento(k)) return 1;
    return 0;
}

int32_t Bicho::LeeComportamiento(const NodoDatos* clave)
{
    const ParteNombrada parte = LeeParteNombrada(clave);
    if (LeeParteDeClase(
            *this, "COMPORTAMIENTO", parte, EstadoDeClase<RegistroCompor>(parte.clase),
            [](const char* c) { return RegistroCompor::CreaPorNombre(c); },
            [](Compor* c, const NodoDatos* n) { return c->Inicializa(n); }, BorraParteBicho{}, compor))
        return 1;
    // A refusal fails the read; the behaviour stays installed until the parts are released.
    return compor != nullptr && compor->SetDueno(this) != 0 ? 1 : 0;
}

int32_t Bicho::LeeDatosFinales(const NodoDatos* nodo)
{
    char texto[TAM_CLASE];
    nodo->GetCadena("TIPOTRAZA", texto, TAM_CLASE, "");
    if (texto[0] != '\0') tipoTraza = GetServiciosTrazasBicho().GetTipoTraza(texto);
    textoAyuda = bandoDefinido == BANDO_ALIADO ? GetTextoAyudaAliadoPorNombre(nombre) : 0;
    if (textoAyuda == 0) {
        nodo->GetCadena("HTIP", texto, TAM_CLASE, "");
        textoAyuda = EmpaquetaCodigo(texto);
    }
    transferibleAAleman = nodo->GetBool("TRANSFERIBLEAALEMAN", false) ? 1 : 0;
    transferibleAChusma = nodo->GetBool("TRANSFERIBLEACHUSMA", false) ? 1 : 0;
    pesoEnGramos = nodo->GetInt("PESOENGRAMOS", 0);
    alturaCaidaMax = nodo->GetFloat("ALTURA_CAIDA_MAX", -1.0f);
    if (nodo->GetBool("NUNCA_FLASHEABLE", false)) PonEstado(PALABRA_DIBUJO, DIBUJO_NUNCA_FLASHEABLE);
    if (const NodoDatos* color = nodo->GetHijo("COLOR_FLASHEABLE"); color != nullptr && color->GetNumHijos() == 3) {
        for (int32_t i = 0; i < 3; ++i) {
            const NodoDatos* componente = color->GetHijoIndice(i);
            colorFlash[i] = static_cast<uint8_t>(componente != nullptr ? componente->ValorInt() : 0);
        }
        colorDado = 1;
    }
    LeeSiluetas(nodo);
    if (const NodoDatos* jpg = nodo->GetHijo("JPG")) {
        nombreObjetoEspecial.reset(new (std::nothrow) char[TAM_NOMBRE_ENTIDAD]());
        if (nombreObjetoEspecial != nullptr) jpg->ComoNombre(nombreObjetoEspecial.get());
    }
    apoyo.reset(new (std::nothrow) ApoyoBicho);
    if (apoyo == nullptr) return 1;
    if (nodo->GetBool("NO_RECIBE_IMPACTOS_DE_BALA", false)) PonEstado(PALABRA_ENTIDAD, ENTIDAD_NO_RECIBE_BALAS);
    return 0;
}

void Bicho::LeeSiluetas(const NodoDatos* nodo)
{
    const NodoDatos* bitmap = nodo->GetHijo("SILUETA_VIRTUAL_BITMAP_DUMMY");
    int32_t modo = bitmap != nullptr ? 1 : 0;
    if (nodo->GetBool("SILUETA_VIRTUAL_ZONA_SELECCION", false)) modo = 2;
    modoSilueta = modo;
    if (modo != 1) return;
    // The bitmap silhouette is made now; the zone's waits for the bicho to enter the world.
    silueta.reset();
    silueta = CreaSiluetaBitmap(bitmap);
    if (silueta == nullptr) modoSilueta = 0;
}
