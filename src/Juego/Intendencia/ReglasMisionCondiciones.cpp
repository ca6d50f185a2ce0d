// The readers, tests and event handling of the fifteen rule conditions (Script/Condiciones.h).
// They read the tables of the mission logic that owns the rules (`GetIntendenciaReglas`); with no
// mission logic at all every table is missing: a reader that needs one fails and a test is false.
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/ReglasMision.h"
#include "Juego/Percepcion/LineasVista.h"
#include "Juego/Script/Condiciones.h"
#include "Juego/Script/ListaMiembros.h"
#include "Juego/Script/ServiciosScript.h"
#include "base/CompararTextos.h"
#include "data/NodoDatos.h"

namespace {

constexpr uint32_t ENTIDAD_MUERTO = 0x1;
constexpr uint32_t CRIATURA_AMORDAZADO = 0x8000000;
// Names are kept to 31 characters; list, item and scenario names are read to 255.
constexpr int32_t TAM_NOMBRE = 32;
constexpr int32_t TAM_TEXTO = 256;
// "EVENTO" and "CUANDOCOMPROBAR" of an event condition are read to 49 characters, each element
// of "EVENTOS" to 19.
constexpr int32_t TAM_EVENTO = 50;
constexpr int32_t TAM_EVENTO_LISTA = 20;

FlagsIntendencia* Flags()
{
    Intendencia* i = GetIntendenciaReglas();
    return i ? i->GetFlags() : nullptr;
}

ListasBichos* Listas()
{
    Intendencia* i = GetIntendenciaReglas();
    return i ? i->GetListas() : nullptr;
}

ListaZonasMapa* Zonas()
{
    Intendencia* i = GetIntendenciaReglas();
    return i ? i->GetZonas() : nullptr;
}

InfoJugador* Info()
{
    Intendencia* i = GetIntendenciaReglas();
    return i ? i->GetInfo() : nullptr;
}

VariablesMision* Variables()
{
    Intendencia* i = GetIntendenciaReglas();
    return i ? i->GetVariables() : nullptr;
}

// The character list of that name, -1 when there is none.
int32_t IndiceLista(const char* nombre)
{
    const ListasBichos* l = Listas();
    return l ? l->GetIndiceLista(nombre) : -1;
}

ListaBichos* Lista(int32_t indice)
{
    const ListasBichos* l = Listas();
    return l ? l->GetLista(indice) : nullptr;
}

int32_t IndiceZona(const char* nombre)
{
    const ListaZonasMapa* z = Zonas();
    return z && nombre[0] ? z->BuscaIndice(nombre) : -1;
}

// A list name when `clave` is there; the character name of `claveNombre` otherwise. Whether the
// list form is used.
bool LeeListaONombre(const NodoDatos* nodo, const char* clave, const char* claveNombre, int32_t& lista, char* nombre)
{
    lista = -1;
    nombre[0] = '\0';
    if (nodo && nodo->GetHijo(clave)) {
        char texto[TAM_TEXTO] = {};
        nodo->GetCadena(clave, texto, sizeof texto, "");
        lista = IndiceLista(texto);
        return true;
    }
    if (nodo) nodo->GetCadena(claveNombre, nombre, TAM_NOMBRE, "");
    return false;
}

// A condition without a parameter node reads its keys from an empty one: every key takes its
// default and a required key is missing.
class NodoVacio : public NodoDatos {
public:
    void Vuelca(int32_t, bool) const override {}
};

const NodoDatos& NodoOVacio(const NodoDatos* nodo)
{
    static NodoVacio vacio;
    return nodo ? *nodo : vacio;
}

bool IsMuerto(const Bicho* b) { return b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO); }
bool IsAmordazado(const Bicho* b) { return b->IsEstado(PALABRA_CRIATURA, CRIATURA_AMORDAZADO); }

// The container carries the character, or holds it inside, or hides it.
bool IsContenidoEn(const Bicho* b, const Bicho* contenedor)
{
    return b->GetPortador() == contenedor || b->GetVehiculo() == contenedor || b->GetEscondite() == contenedor;
}

}  // namespace

// ---- Conditions about one named character ----------------------------------------------------

int32_t CondBichoMuerto::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    nodo->GetCadena("BICHO", nombreBicho, sizeof nombreBicho, "");
    amordazadoEsMuerto = nodo->GetBool("AMORDAZADO_ES_MUERTO", false) ? 1 : 0;
    return 0;
}

void CondBichoMuerto::Comprueba()
{
    const Bicho* b = bicho.Get();
    resultado = b && (IsMuerto(b) || (amordazadoEsMuerto && IsAmordazado(b))) ? 1 : 0;
}

int32_t CondBichoEnZona::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    nodo->GetCadena("BICHO", nombreBicho, sizeof nombreBicho, "");
    if (!nodo->GetHijo("ZONA")) return 1;
    char texto[TAM_NOMBRE] = {};
    nodo->GetCadena("ZONA", texto, sizeof texto, "");
    zona = IndiceZona(texto);
    return zona < 0 ? 1 : 0;
}

void CondBichoEnZona::Comprueba()
{
    const ListaZonasMapa* z = Zonas();
    resultado = z && bicho.Get() && z->IsBichoEnZona(bicho.Get(), zona) ? 1 : 0;
}

int32_t CondBichoVacio::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    nodo->GetCadena("BICHO", nombreBicho, sizeof nombreBicho, "");
    return 0;
}

void CondBichoVacio::Comprueba()
{
    Bicho* b = bicho.Get();
    if (!b) return;
    ObjetosPortados* objetos = b->GetObjetosPortados();
    const bool sinObjetos = !objetos || objetos->Cuenta() == 0;
    const bool sinPasajeros = !b->GetHabitaculo() || GetServiciosHabitaculo().GetNumPasajeros(b->GetHabitaculo()) == 0;
    resultado = sinObjetos && sinPasajeros ? 1 : 0;
}

// ---- Lists, zones, flags and the end of the mission -------------------------------------------

int32_t CondBichosMuertos::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    char texto[TAM_TEXTO] = {};
    nodo->GetCadena("BICHOS", texto, sizeof texto, "");
    grupo = IndiceLista(texto);
    cantidad = nodo->GetInt("CANTIDAD", -1);
    porcentaje = nodo->GetFloat("PORCENTAJE", -1.0f);
    if (grupo < 0) return 1;
    if (cantidad >= 0 && porcentaje >= 0.0f) return 1;
    usaPorcentaje = cantidad < 0 ? 1 : 0;
    if (cantidad < 0 && porcentaje < 0.0f) porcentaje = 100.0f;
    incapacitadosSonMuertos = nodo->GetBool("INCAPACITADOS_SON_MUERTOS", false) ? 1 : 0;
    return 0;
}

void CondBichosMuertos::Comprueba()
{
    const ListaBichos* l = Lista(grupo);
    if (!l) return;
    const uint32_t total = uint32_t(l->GetNumMiembros());
    const uint32_t muertos = total - uint32_t(l->CuentaVivos(incapacitadosSonMuertos != 0));
    if (!usaPorcentaje)
        resultado = muertos >= uint32_t(cantidad) ? 1 : 0;
    else if (porcentaje == 100.0f)
        resultado = muertos >= total ? 1 : 0;
    else
        resultado = muertos >= uint32_t(porcentaje * 0.01f * float(total)) ? 1 : 0;
}

int32_t CondFlagIntendencia::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    char texto[TAM_NOMBRE] = {};
    nodo->GetCadena("NOMBREFLAG", texto, sizeof texto, "");
    const FlagsIntendencia* f = Flags();
    indiceFlag = f ? f->GetIndiceFlag(texto) : -1;
    valorQueActiva = nodo->GetBool("VALORQUEMEACTIVA", true) ? 1 : 0;
    return indiceFlag < 0 ? 1 : 0;
}

void CondFlagIntendencia::Comprueba()
{
    const FlagsIntendencia* f = Flags();
    resultado = f && indiceFlag >= 0 && (f->GetValor(indiceFlag) != 0) == (valorQueActiva != 0) ? 1 : 0;
}

int32_t CondZonaConSoldados::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    char texto[TAM_NOMBRE] = {};
    nodo->GetCadena("ZONA", texto, sizeof texto, "");
    zona = IndiceZona(texto);
    nodo->GetCadena("BANDO", texto, sizeof texto, "");
    bando = IgualesSinMayusculas(texto, "ALEMANES") ? 1 : 0;
    return zona < 0 ? 1 : 0;
}

void CondZonaConSoldados::Comprueba()
{
    const ListaZonasMapa* z = Zonas();
    if (z) resultado = (bando ? z->HayAlemanesEnZona(zona) : z->HayAliadosEnZona(zona)) ? 1 : 0;
}

int32_t CondBichosEnZona::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    char texto[TAM_TEXTO] = {};
    nodo->GetCadena("BICHOS", texto, sizeof texto, "");
    grupo = IndiceLista(texto);
    char nombreZona[TAM_NOMBRE] = {};
    nodo->GetCadena("ZONA", nombreZona, sizeof nombreZona, "");
    zona = IndiceZona(nombreZona);
    soloVivos = nodo->GetBool("SOLO_VIVOS", false) ? 1 : 0;
    necesarioTodos = nodo->GetBool("NECESARIO_TODOS", true) ? 1 : 0;
    return grupo < 0 || zona < 0 ? 1 : 0;
}

void CondBichosEnZona::Comprueba()
{
    const ListaBichos* l = Lista(grupo);
    const ListaZonasMapa* z = Zonas();
    if (!l || !z) return;
    resultado =
        (necesarioTodos ? l->TodosEnZona(*z, zona, soloVivos != 0) : l->AlgunoEnZona(*z, zona, soloVivos != 0)) ? 1 : 0;
}

void CondMisionNoAbortada::Comprueba()
{
    const Intendencia* i = GetIntendenciaReglas();
    resultado = i && !i->IsMisionAbortada() ? 1 : 0;
}

// ---- Events -----------------------------------------------------------------------------------

int32_t CondEvento::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    evento = 0;
    recibidoEnComprobacion = 0;
    variableContador = -1;
    numMinimo = 1;
    recibidos = 0;
    char texto[TAM_EVENTO] = {};
    nodo->GetCadena("EVENTO", texto, sizeof texto, "");
    evento = EmpaquetaCodigo(texto);
    // Counted only until first met, unless the data say "SIEMPRE" in any case.
    nodo->GetCadena("CUANDOCOMPROBAR", texto, sizeof texto, "");
    if (!IgualesSinMayusculas(texto, "SIEMPRE")) soloHastaPrimerTrue = 1;
    if (nodo->GetHijo("VARCONT")) {
        char variable[TAM_TEXTO] = {};
        nodo->GetCadena("VARCONT", variable, sizeof variable, "");
        const VariablesMision* v = Variables();
        variableContador = v ? v->GetIndiceVariable(variable) : -1;
    }
    numMinimo = nodo->GetInt("NUM_MINIMO", 1);
    return numMinimo == 0 ? 1 : 0;
}

void CondEvento::RecibeEvento(int32_t codigo, int32_t)
{
    if (uint32_t(codigo) != evento) return;
    recibidoEnComprobacion = 1;
    ++recibidos;
    VariablesMision* v = Variables();
    if (v && variableContador >= 0 && variableContador < v->GetNumVariables())
        v->GetVariable(variableContador)->entero = recibidos;
}

void CondEvento::Comprueba()
{
    resultado = recibidos >= numMinimo && (soloHastaPrimerTrue || recibidoEnComprobacion) ? 1 : 0;
    recibidoEnComprobacion = 0;
}

int32_t CondListaEventos::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    LimpiaCampos();
    const NodoDatos* lista = nodo->GetHijo("EVENTOS");
    const int32_t cuantos = lista ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < cuantos; ++i) {
        char texto[TAM_EVENTO_LISTA] = {};
        if (const NodoDatos* e = lista->GetHijoIndice(i)) e->ValorCadena(texto, sizeof texto);
        eventos.push_back(EmpaquetaCodigo(texto));
    }
    cuenta = int32_t(eventos.size());
    recibidos.assign(eventos.size(), 0);
    necesariosTodos = nodo->GetBool("NECESARIOS_TODOS", false) ? 1 : 0;
    return 0;
}

void CondListaEventos::RecibeEvento(int32_t codigo, int32_t)
{
    for (size_t i = 0; i < eventos.size() && i < recibidos.size(); ++i) {
        if (eventos[i] != uint32_t(codigo)) continue;
        recibidos[i] = 1;
        recibidoEnComprobacion = 1;
    }
}

void CondListaEventos::Comprueba()
{
    bool r = recibidoEnComprobacion != 0;
    if (r && necesariosTodos)
        for (uint8_t m : recibidos) r = r && m != 0;
    resultado = r ? 1 : 0;
    recibidoEnComprobacion = 0;
}

// ---- Player information -----------------------------------------------------------------------

int32_t CondInfoJug::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    char texto[TAM_TEXTO] = {};
    nodo->GetCadena("INFOJUG", texto, sizeof texto, "");
    const InfoJugador* info = Info();
    infoJug = info ? info->GetIndiceInfo(texto) : -1;
    nodo->GetCadena("ESTADO", texto, sizeof texto, "");
    estado = -1;
    const char* const estados[] = {"CONSEGUIDO", "NO_CONSEGUIDO", "VISIBLE"};
    for (int32_t i = 0; i < 3; ++i)
        if (IgualesSinMayusculas(texto, estados[i])) estado = i;
    return 0;
}

void CondInfoJug::Comprueba()
{
    const InfoJugador* info = Info();
    const InfoJugador::Item* item = info ? info->GetItem(infoJug) : nullptr;
    switch (estado) {
    case 0: resultado = item && item->conseguido ? 1 : 0; break;
    // An item that was not found counts as not achieved.
    case 1: resultado = !item || !item->conseguido ? 1 : 0; break;
    case 2: resultado = item && item->visible ? 1 : 0; break;
    default: break;
    }
}

// ---- Characters in containers -----------------------------------------------------------------

int32_t CondBichosEnBichos::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    modoGrupoObjetos = LeeListaONombre(nodo, "BICHOS", "BICHO", grupoObjetos, nombreObjeto) ? 1 : 0;
    modoGrupoContenedores =
        LeeListaONombre(nodo, "BICHOS_CONTENEDORES", "BICHO_CONTENEDOR", grupoContenedores, nombreContenedor) ? 1 : 0;
    necesarioTodos = nodo->GetBool("NECESARIO_TODOS", false) ? 1 : 0;
    return (modoGrupoObjetos && grupoObjetos < 0) || (modoGrupoContenedores && grupoContenedores < 0) ? 1 : 0;
}

void CondBichosEnBichos::Comprueba()
{
    const bool todos = necesarioTodos != 0;
    if (!modoGrupoObjetos) {
        const Bicho* b = objeto.Get();
        if (!b) return;
        if (!modoGrupoContenedores) {
            resultado = contenedor.Get() && IsContenidoEn(b, contenedor.Get()) ? 1 : 0;
        } else if (const ListaBichos* c = Lista(grupoContenedores)) {
            resultado = c->ContieneContenedorDe(b) ? 1 : 0;
        }
        return;
    }
    const ListaBichos* l = Lista(grupoObjetos);
    if (!l) return;
    if (!modoGrupoContenedores) {
        if (contenedor.Get()) resultado = l->EstanEn(contenedor.Get(), todos) ? 1 : 0;
    } else if (const ListaBichos* c = Lista(grupoContenedores)) {
        resultado = c->EstanEnContenedores(*l, todos) ? 1 : 0;
    }
}

int32_t CondTipoBichoEnBichos::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    modoGrupo = LeeListaONombre(nodo, "BICHOS", "BICHO", grupo, nombreBicho) ? 1 : 0;
    char texto[TAM_TEXTO] = {};
    nodo->GetCadena("TIPO_BICHO", texto, sizeof texto, "");
    tipo = GetCodigoPorNombre(texto);
    necesarioTodos = nodo->GetBool("NECESARIO_TODOS", false) ? 1 : 0;
    revisionPendiente = resultadoGuardado = 0;
    return (modoGrupo && grupo < 0) || tipo == CODIGO_TIPO_DESCONOCIDO ? 1 : 0;
}

void CondTipoBichoEnBichos::Recuenta()
{
    resultadoGuardado = 0;
    if (!modoGrupo) {
        if (bicho.Get()) resultadoGuardado = bicho.Get()->TieneObjetoDeTipo(tipo) ? 1 : 0;
    } else if (const ListaBichos* l = Lista(grupo)) {
        resultadoGuardado = l->TienenObjetoDeTipo(tipo, necesarioTodos != 0) ? 1 : 0;
    }
    revisionPendiente = 0;
}

void CondTipoBichoEnBichos::Vincula()
{
    if (!modoGrupo) bicho.Enlaza(BuscaBichoScript(nombreBicho));
    if (bicho.Get() || modoGrupo) Recuenta();
}

void CondTipoBichoEnBichos::Revincula()
{
    if (!modoGrupo) bicho.Enlaza(BuscaBichoScript(nombreBicho));
}

bool CondTipoBichoEnBichos::IsVigilado(Bicho* contenedor) const
{
    if (!modoGrupo) return contenedor && contenedor == bicho.Get();
    const ListaBichos* l = Lista(grupo);
    return l && l->Contiene(contenedor);
}

void CondTipoBichoEnBichos::NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor)
{
    if (resultadoGuardado || !objeto || objeto->GetTipoCompor() != tipo || !IsVigilado(contenedor)) return;
    // With every member needed, one member's new object does not decide: the members are
    // counted again at the next check.
    if (modoGrupo && necesarioTodos)
        revisionPendiente = 1;
    else
        resultadoGuardado = 1;
}

void CondTipoBichoEnBichos::NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor)
{
    if (!resultadoGuardado || !objeto || objeto->GetTipoCompor() != tipo) return;
    if (IsVigilado(contenedor)) revisionPendiente = 1;
}

void CondTipoBichoEnBichos::Comprueba()
{
    if (revisionPendiente) Recuenta();
    resultado = resultadoGuardado;
}

// ---- Script groups and sight lines ------------------------------------------------------------

int32_t CondBichosVivosGS::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    if (!nodo->GetHijo("GRUPO_SCRIPT")) return 1;
    nodo->GetCadena("GRUPO_SCRIPT", nombreGrupo, sizeof nombreGrupo, "");
    grupoScript = -1;
    cantidad = nodo->GetInt("CANTIDAD", 0);
    amordazadosSonMuertos = nodo->GetBool("AMORDAZADOS_SON_MUERTOS", false) ? 1 : 0;
    return 0;
}

void CondBichosVivosGS::Comprueba()
{
    if (grupoScript < 0) return;
    const ListaMiembros* miembros = GetMiembrosGrupoScript(grupoScript);
    if (!miembros) return;
    const int32_t vivos = amordazadosSonMuertos ? miembros->CuentaVivosSinFlagEspecial() : miembros->CuentaVivos();
    resultado = vivos <= cantidad ? 1 : 0;
}

int32_t CondLineaVisibilidad::LeeParametros(const NodoDatos* n)
{
    const NodoDatos* nodo = &NodoOVacio(n);
    char texto[TAM_TEXTO] = {};
    nodo->GetCadena("ESC", texto, sizeof texto, "");
    const GeometriaEscenario* geometria = GetGeometriaEscenarioPorNombreMundo(texto);
    if (!geometria) return 1;
    auto punto = [&](const char* clave, Vector3D& p, PoligonoMapa*& poligono) {
        const NodoDatos* lista = nodo->GetHijo(clave);
        if (!lista || lista->GetNumHijos() != 3) return false;
        float v[3] = {};
        for (int32_t k = 0; k < 3; ++k)
            if (const NodoDatos* h = lista->GetHijoIndice(k)) v[k] = h->ValorFloat();
        p = Vector3D{v[0], v[1], v[2]};
        poligono = geometria->GetPoligonoBajoPunto(v[0], v[1], v[2]);
        return poligono != nullptr;
    };
    return punto("POS1", posicion1, poligono1) && punto("POS2", posicion2, poligono2) ? 0 : 1;
}

void CondLineaVisibilidad::Comprueba()
{
    if (poligono1) resultado = IsLineaLibre(posicion1, poligono1, posicion2, nullptr, nullptr) ? 1 : 0;
}
