#include "Juego/Animadores/Representacion.h"

#include "Juego/Animadores/ControlModelo3d.h"

#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "Juego/Animadores/BibliotecaRepresentaciones.h"
#include "Juego/Animadores/LecturaAnimacion.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

Representacion::FnCreaControl Representacion::creaControl = &Representacion::CreaControlRegistro;

namespace {

constexpr const char* kCarpeta = "DATA\\ANIMS\\";

// Releases a data file when the load leaves, whichever way.
struct FicheroCargado {
    FicheroDatos* fichero = nullptr;
    ~FicheroCargado()
    {
        if (fichero != nullptr && g_GestorFicherosDatos != nullptr) g_GestorFicherosDatos->LiberaFichero(fichero);
    }
};

}  // namespace

int32_t Representacion::Falla(const char* formato, ...)
{
    char linea[400];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(linea, sizeof linea, formato, args);
    va_end(args);
    error = nombre + ": " + linea;
    AvisoAnimacion("%s", error.c_str());
    return 1;
}

void Representacion::PonValoresIniciales()
{
    ficheroModelo.clear();
    control.clear();
    definiciones.reset();
    flagsJoints.clear();
    datos = nullptr;
    aspectos.reset();
    geometriaDefecto = -1;
    bajoDetalle = false;
    factorCorpulencia = -1.0f;
    nodosPorDefecto = ConjuntoNodos::Todos();
    silencioso = false;
    nodoCabeza = nodoPecho = nodoPuntaSoplete = nodoPuntaLanzallamas = nodoPuntaBazooka = -1;
    siempreUsaZBuffer = false;
    materialCadenaDer = materialCadenaIz = -1;
}

void Representacion::Libera()
{
    PonValoresIniciales();
    nombre.clear();
    cargada = false;
}

int32_t Representacion::Carga(BibliotecaRepresentaciones* duena, const char* fichero)
{
    Libera();
    error.clear();
    propietario = duena;
    nombre = fichero != nullptr ? fichero : "";
    if (!IsNombreDatosSeguro(fichero) || std::strlen(fichero) + std::strlen(kCarpeta) > 259) {
        const int32_t r = Falla("the name may not become a path of the data folder");
        PonValoresIniciales();
        return r;
    }
    if (g_GestorFicherosDatos == nullptr) return Falla("no data file manager");
    FicheroCargado cargado;
    const std::string ruta = std::string(kCarpeta) + fichero;
    cargado.fichero =
        g_GestorFicherosDatos->Carga(ruta.c_str(), propietario != nullptr ? propietario->GetMacros() : nullptr);
    if (cargado.fichero == nullptr || cargado.fichero->GetRaiz() == nullptr) return Falla("cannot be loaded");
    return CargaDeRaiz(duena, fichero, cargado.fichero->GetRaiz());
}

int32_t Representacion::CargaDeRaiz(BibliotecaRepresentaciones* duena, const char* fichero, const NodoDatos* raiz)
{
    Libera();
    error.clear();
    propietario = duena;
    nombre = fichero != nullptr ? fichero : "";
    if (raiz == nullptr) return Falla("cannot be loaded");
    (void)raiz->GetBool("SPRITE2D", false);
    const NodoDatos* lista = raiz->GetHijo("REPRESENTACIONES");
    int32_t r = lista == nullptr ? Falla("no REPRESENTACIONES") : LeeRepresentaciones(lista);
    if (r == 0) factorCorpulencia = raiz->GetFloat("FACTOR_CORPULENCIA", -1.0f);
    if (r != 0) {
        PonValoresIniciales();
        return 1;
    }
    cargada = true;
    return 0;
}

int32_t Representacion::LeeRepresentaciones(const NodoDatos* lista)
{
    definiciones = std::make_unique<const DefAnimacion*[]>(NUM_ANIMACIONES);
    if (lista->GetNumHijos() < 1) return Falla("REPRESENTACIONES is empty");
    const NodoDatos* primero = lista->GetHijoIndice(0);
    if (primero == nullptr) return Falla("REPRESENTACIONES is empty");
    LeeBloqueRepresentacion(primero);
    const bool conControl = !control.empty() && !IgualesSinCaso(control.c_str(), kSinControl);
    if (conControl && creaControl == nullptr)
        return Falla("FILTRO \"%s\" names a pose controller and no controller registry is there", control.c_str());
    const NodoDatos* grupos = primero->GetHijo("LISTADELISTASDESECUENCIAS");
    return grupos != nullptr ? LeeGrupos(grupos) : 0;
}

int32_t Representacion::LeeGrupos(const NodoDatos* grupos)
{
    const bool hayBloques = [&] {
        for (int32_t g = 0; g < grupos->GetNumHijos(); ++g) {
            const NodoDatos* grupo = grupos->GetHijoIndice(g);
            const NodoDatos* l = grupo == nullptr                          ? nullptr
                                 : grupo->GetHijo("SECUENCIAS") != nullptr ? grupo->GetHijo("SECUENCIAS")
                                                                           : grupo->GetHijo("SECUENCIAS_MACRO");
            if (l != nullptr && l->GetNumHijos() > 0) return true;
        }
        return false;
    }();
    // Definitions are read against the model: a file listing them without a model is refused.
    if (hayBloques && datos == nullptr) return Falla("sequences are listed but the model data is missing");
    for (int32_t g = 0; g < grupos->GetNumHijos(); ++g) {
        const NodoDatos* grupo = grupos->GetHijoIndice(g);
        if (grupo == nullptr) continue;
        const NodoDatos* l = grupo->GetHijo("SECUENCIAS");
        char macro[32] = {};
        if (l == nullptr) {
            l = grupo->GetHijo("SECUENCIAS_MACRO");
            if (LeeTextoAcotado(grupo, "NOMBRE_MACRO", macro, sizeof macro) == TextoLeido::LARGO)
                return Falla("NOMBRE_MACRO of group %d is too long", g);
        }
        for (int32_t i = 0; l != nullptr && i < l->GetNumHijos(); ++i)
            if (LeeDefinicion(l->GetHijoIndice(i), macro) != 0) return 1;
    }
    return 0;
}

int32_t Representacion::LeeDefinicion(const NodoDatos* bloque, const char* macro)
{
    char sec[32];
    if (bloque == nullptr || bloque->GetHijo("SEC") == nullptr) return Falla("a sequence block has no SEC");
    LeeTextoAcotado(bloque, "SEC", sec, sizeof sec);
    const int32_t animacion = GetIndiceAnimacion(sec);
    if (animacion < 0 || definiciones[animacion] != nullptr) return 0;
    if (g_RegistroDefAnimacion == nullptr) return Falla("no animation definition registry");
    std::string motivo;
    const DefAnimacion* def = g_RegistroDefAnimacion->ObtenDefinicion(this, bloque, macro, silencioso, &motivo);
    if (def == nullptr && !motivo.empty()) return Falla("%s: %s", sec, motivo.c_str());
    definiciones[animacion] = def;
    return 0;
}

void Representacion::LeeBloqueRepresentacion(const NodoDatos* bloque)
{
    char figraf[260] = {}, filtro[260] = {}, geometria[260] = {};
    const bool hayFigraf = LeeTextoAcotado(bloque, "FIGRAF", figraf, sizeof figraf) != TextoLeido::FALTA;
    const bool hayFiltro = hayFigraf && LeeTextoAcotado(bloque, "FILTRO", filtro, sizeof filtro) != TextoLeido::FALTA;
    const bool hayBajo = hayFiltro && bloque->GetHijo("BAJO_DETALLE") != nullptr;
    bool entorno = false;
    if (hayBajo) {
        bajoDetalle = bloque->GetBool("BAJO_DETALLE", false);
        LeeTextoAcotado(bloque, "GEOMETRIA", geometria, sizeof geometria);
        entorno = bloque->GetBool("ENVIRONMENT", false);
    }
    control = filtro;
    ficheroModelo = figraf;
    if (!hayBajo) return;
    silencioso = bloque->GetBool("NOVISUALIZARERRORESENCONSOLA", false);
    if (!LeeModelo(bloque, geometria, entorno)) return;
    LeeNodosEspeciales(bloque);
    if (!LeeJoints(bloque)) return;
    char material[256];
    if (LeeTextoAcotado(bloque, "MAT_CADENA_IZ", material, sizeof material) == TextoLeido::BIEN)
        materialCadenaIz = BuscaMaterial(material);
    if (LeeTextoAcotado(bloque, "MAT_CADENA_DER", material, sizeof material) == TextoLeido::BIEN)
        materialCadenaDer = BuscaMaterial(material);
    siempreUsaZBuffer = bloque->GetBool("SIEMPRE_USA_Z_BUFFER", false);
    if (const NodoDatos* lista = bloque->GetHijo("ASPECTOS")) LeeAspectos(lista);
}

bool Representacion::LeeModelo(const NodoDatos* bloque, const char* geometria, bool entorno)
{
    GEDirectorioAnims* directorio = propietario != nullptr ? propietario->GetDirectorioAnims() : nullptr;
    GEDatosAnimacion3d* cargados = directorio != nullptr && !ficheroModelo.empty()
                                       ? directorio->CargaDatos(ficheroModelo.c_str(), entorno)
                                       : nullptr;
    if (cargados == nullptr || !cargados->IsCargado() || cargados->GetMalla() == nullptr) {
        AvisoAnimacion("%s: the model \"%s\" cannot be loaded", nombre.c_str(), ficheroModelo.c_str());
        return false;
    }
    datos = cargados;
    if (geometria[0] != '\0') geometriaDefecto = BuscaHueso(geometria);
    LeeMascaraNodos(bloque, "NODOSPORDEFECTO", nodosPorDefecto, true);
    return true;
}

void Representacion::LeeNodosEspeciales(const NodoDatos* bloque)
{
    struct Especial {
        const char* clave;
        const char* porDefecto;
        int32_t Representacion::*nodo;
    };
    static const Especial kEspeciales[] = {
        {"NODOCABEZA", "Bip01 Head", &Representacion::nodoCabeza},
        {"NODOPECHO", "Bip01 Spine1", &Representacion::nodoPecho},
        {"NODOPUNTASOPLETE", "Soplete", &Representacion::nodoPuntaSoplete},
        {"NODOPUNTALANZALLAMAS", "Lanzallamas", &Representacion::nodoPuntaLanzallamas},
        {"NODOPUNTABAZOOCA", "bazooka", &Representacion::nodoPuntaBazooka},
    };
    for (const Especial& e : kEspeciales) {
        char texto[256];
        int32_t nodo = -1;
        if (LeeTextoAcotado(bloque, e.clave, texto, sizeof texto) == TextoLeido::BIEN) nodo = BuscaNodo(texto);
        this->*e.nodo = nodo >= 0 ? nodo : BuscaNodo(e.porDefecto);
    }
}

bool Representacion::LeeJoints(const NodoDatos* bloque)
{
    const NodoDatos* lista = bloque->GetHijo("JOINTFLAGS");
    if (lista == nullptr) return true;
    bool sinJoint = false;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        char joint[256] = " ";
        if (!sinJoint && (e == nullptr || e->GetHijo("JOINT") == nullptr)) sinJoint = true;
        if (!sinJoint) LeeTextoAcotado(e, "JOINT", joint, sizeof joint);
        FlagsJoint f;
        f.nodo = BuscaNodo(joint);
        const NodoDatos* palabras = e != nullptr && f.nodo >= 0 ? e->GetHijo("FLAGS") : nullptr;
        for (int32_t k = 0; palabras != nullptr && k < palabras->GetNumHijos(); ++k) {
            char palabra[64];
            if (ValorTextoAcotado(palabras->GetHijoIndice(k), palabra, sizeof palabra) == TextoLeido::BIEN &&
                IgualesSinCaso(palabra, "AUTOORIENTABLE"))
                f.flags |= JOINT_AUTOORIENTABLE;
        }
        flagsJoints.push_back(f);
    }
    return !sinJoint;
}

void Representacion::LeeAspectos(const NodoDatos* lista)
{
    const int32_t n = lista->GetNumHijos();
    if (n < 1) return;
    const int32_t numMateriales = GetNumMateriales();
    auto a = std::make_unique<AspectosRepresentacion>();
    for (int32_t i = 0; i < NUM_ASPECTOS; ++i) a->filaTraduccion[i] = a->geometria[i] = -1;
    a->traducciones.assign(static_cast<size_t>(n) * static_cast<size_t>(numMateriales), 0);
    a->numEntradas = n;
    a->numMateriales = numMateriales;
    size_t fila = 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        char nombreAspecto[32], geometria[260];
        if (e == nullptr) continue;
        LeeTextoAcotado(e, "NOMBRE", nombreAspecto, sizeof nombreAspecto);
        const int32_t id = GetIdAspecto(nombreAspecto);
        if (id == 0 || LeeTextoAcotado(e, "GEOMETRIA", geometria, sizeof geometria) == TextoLeido::FALTA) continue;
        a->geometria[id] = static_cast<int16_t>(BuscaHueso(geometria));
        int32_t* traduccion = a->traducciones.data() + fila;
        for (int32_t k = 0; k < numMateriales; ++k) traduccion[k] = k;
        if (const NodoDatos* pares = e->GetHijo("TRADUCCIONES")) {
            for (int32_t k = 0; k < pares->GetNumHijos(); ++k) {
                const NodoDatos* par = pares->GetHijoIndice(k);
                char origen[256], reemplazo[256];
                if (par == nullptr || par->GetNumHijos() < 2 ||
                    ValorTextoAcotado(par->GetHijoIndice(0), origen, sizeof origen) != TextoLeido::BIEN ||
                    ValorTextoAcotado(par->GetHijoIndice(1), reemplazo, sizeof reemplazo) != TextoLeido::BIEN)
                    continue;
                const int32_t o = BuscaMaterial(origen), r = BuscaMaterial(reemplazo);
                if (o >= 0 && r >= 0 && o < numMateriales) traduccion[o] = r;
            }
            // Rows whose offset does not fit the 16-bit entry are left without translation.
            if (fila <= static_cast<size_t>(INT16_MAX)) a->filaTraduccion[id] = static_cast<int16_t>(fila);
        }
        fila += static_cast<size_t>(numMateriales);
    }
    aspectos = std::move(a);
}

ControlModelo3d* Representacion::CreaControlRegistro(const char* palabraClave, Representacion& representacion)
{
    return CreaControlModelo(palabraClave, &representacion);
}

bool Representacion::GetSecuenciasDefinicion(int32_t indice, SecuenciasDefinicion& secuencias) const
{
    const DefAnimacion* def = GetDefAnimacion(indice);
    if (def == nullptr) return false;
    secuencias.ciclica = def->TieneFlag(DEF_CICLICA);
    secuencias.secuencia = def->secuencia3d;
    secuencias.secuenciaEncadenada = def->secuenciaEncadenada;
    return true;
}

ControlModelo3d* Representacion::CreaControl()
{
    if (control.empty() || IgualesSinCaso(control.c_str(), kSinControl) || creaControl == nullptr) return nullptr;
    return creaControl(control.c_str(), *this);
}

const DefAnimacion* Representacion::GetDefAnimacion(int32_t animacion) const
{
    if (!definiciones || static_cast<uint32_t>(animacion) >= static_cast<uint32_t>(NUM_ANIMACIONES)) return nullptr;
    return definiciones[animacion];
}

int32_t Representacion::GetPrimeraAnimacion() const
{
    for (int32_t i = 0; definiciones && i < NUM_ANIMACIONES; ++i)
        if (definiciones[i] != nullptr) return i;
    return -1;
}

int32_t Representacion::GetFrameMarcaDef(const DefAnimacion* def, const char* marca)
{
    if (def == nullptr || def->marcasTiempo.empty()) return -1;
    if (marca == nullptr) return def->marcasTiempo.front().frame;
    for (const MarcaTiempo& m : def->marcasTiempo)
        if (IgualesSinCaso(m.nombre, marca)) return m.frame;
    return -1;
}

int32_t Representacion::GetFrameMarca(int32_t animacion, const char* marca) const
{
    return GetFrameMarcaDef(GetDefAnimacion(animacion), marca);
}

int32_t Representacion::GetIndiceSecuencia(const char* nombreSecuencia) const
{
    return datos != nullptr && nombreSecuencia != nullptr && nombreSecuencia[0] != '\0'
               ? datos->BuscaAnimacion(nombreSecuencia)
               : -1;
}

const GERegistroAnimacion* Representacion::GetSecuencia3d(int32_t i) const
{
    return datos != nullptr && i >= 0 ? datos->GetAnimacion(static_cast<uint32_t>(i)) : nullptr;
}

int32_t Representacion::GetNumSecuencias() const
{
    return datos != nullptr ? static_cast<int32_t>(datos->GetNumAnimaciones()) : 0;
}

int32_t Representacion::BuscaNodo(const char* nombreNodo) const
{
    const GEEsqueleto* esqueleto = datos != nullptr && datos->GetMalla() ? datos->GetMalla()->GetModelo() : nullptr;
    return esqueleto != nullptr ? esqueleto->BuscaNodo(nombreNodo) : -1;
}

int32_t Representacion::BuscaHueso(const char* nombreHueso) const
{
    const GEEsqueleto* esqueleto = datos != nullptr && datos->GetMalla() ? datos->GetMalla()->GetModelo() : nullptr;
    return esqueleto != nullptr ? esqueleto->BuscaPieza(nombreHueso) : -1;
}

int32_t Representacion::BuscaMaterial(const char* nombreMaterial) const
{
    const GestorMateriales* m = datos != nullptr && datos->GetMalla() ? datos->GetMalla()->GetMateriales() : nullptr;
    return m != nullptr ? m->BuscaMaterial(nombreMaterial) : -1;
}

int32_t Representacion::GetNumMateriales() const
{
    const GestorMateriales* m = datos != nullptr && datos->GetMalla() ? datos->GetMalla()->GetMateriales() : nullptr;
    return m != nullptr ? m->GetNumMateriales() : 0;
}

void Representacion::LeeMascaraNodos(const NodoDatos* bloque, const char* clave, ConjuntoNodos& nodos,
                                     bool todosSiFalta) const
{
    const NodoDatos* lista = bloque != nullptr ? bloque->GetHijo(clave) : nullptr;
    nodos = lista == nullptr && todosSiFalta ? ConjuntoNodos::Todos() : ConjuntoNodos{};
    for (int32_t i = 0; lista != nullptr && i < lista->GetNumHijos(); ++i) {
        char nodo[256];
        if (ValorTextoAcotado(lista->GetHijoIndice(i), nodo, sizeof nodo) != TextoLeido::BIEN) continue;
        const int32_t n = BuscaNodo(nodo);
        if (n >= 64) AvisoAnimacion("%s: node \"%s\" (%d) has no place in a node set", clave, nodo, n);
        nodos.Anade(n);
    }
}

bool Representacion::TieneAspecto(int32_t aspecto) const
{
    if (aspectos == nullptr || aspecto < 0 || aspecto >= NUM_ASPECTOS) return false;
    return aspectos->filaTraduccion[aspecto] != -1 || aspectos->geometria[aspecto] != -1;
}
