// The world section of the mission file: `Mundo::Carga` builds the world from the mission's
// "MUNDO" section (and its base file's) in one fixed order, since later steps look up what
// earlier ones made. Steps whose members belong to parts of the game built elsewhere run through
// their readers (LectoresMundo.h) and are noted as skipped while a part has handed none over.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporVallaElectrificable.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/MapaInvasionMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/PuntosHuida.h"
#include "Juego/Mundo/TransfersHermanos.h"
#include "Juego/Mundo/ZonasPerdidas.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "data/ParGlobal.h"
#include "platform/Plataforma.h"

namespace {

constexpr float ALTURA_REFERENCIA_INICIAL = -10000.0f;
constexpr int32_t REGISTROS_PRIMER_BLOQUE = 17;
constexpr int32_t TAM_REGISTRO_RESERVA = 16;
constexpr int32_t TAM_CHUSMA = 32;  // the crowd file's name: at most 31 characters
constexpr uint32_t COLOR_FOCO_POR_DEFECTO = 0xF81F;
constexpr const char* CARPETA_PARAMETRICA = "DATA\\PARAMETRICA\\";
constexpr const char* CARPETA_SPRITES = "DATA\\ANIMS\\GRL\\";
constexpr const char* CARPETA_3D = "DATA\\ANIMS\\ABI\\";

}  // namespace

// A line on the program's diagnostic output; the loads that fail on a file say which.
void InformaCargaMundo(const char* formato, ...)
{
    char texto[512];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(texto, sizeof texto, formato, args);
    va_end(args);
    plataforma::SalidaDepuracion(texto);
}

namespace {

const NodoDatos* Hijo(const NodoDatos* nodo, const char* clave) { return nodo ? nodo->GetHijo(clave) : nullptr; }

// The section a step reads, by where it is taken from.
const NodoDatos* Seccion(const NodoDatos* m, const NodoDatos* b, const char* clave, FuenteSeccion fuente)
{
    if (!clave) return nullptr;
    switch (fuente) {
    case FUENTE_BASE_PRIMERO:
        if (const NodoDatos* deBase = Hijo(b, clave)) return deBase;
        return Hijo(m, clave);
    case FUENTE_BASE_EN_LUGAR: return b ? Hijo(b, clave) : Hijo(m, clave);
    default: return Hijo(m, clave);
    }
}

// A colour (red, green, blue) as RGB565.
uint32_t Color565(const NodoDatos* lista)
{
    int32_t c[3] = {};
    for (int32_t i = 0; i < 3; ++i)
        if (const NodoDatos* v = lista->GetHijoIndice(i)) c[i] = v->ValorInt();
    return (uint32_t(c[0] & 0xF8) << 8) | (uint32_t(c[1] & 0xFC) << 3) | (uint32_t(c[2]) >> 3 & 0x1F);
}

}  // namespace

// How the squad roster finds its bichos: by name in the running world.
Bicho* BuscaBichoPlantilla(const char* nombre, int32_t) { return g_Mundo ? g_Mundo->BuscaBicho(nombre) : nullptr; }

bool Mundo::PasoLector(int32_t paso, const NodoDatos* m, const NodoDatos* b)
{
    const PasoMundo p = PasoMundo(paso);
    const DescripcionPasoMundo& d = GetDescripcionPaso(p);
    const NodoDatos* seccion = Seccion(m, b, d.seccion, d.fuente);
    LectorSeccionMundo* lector = GetLectorSeccionMundo(p);
    if (!lector) {
        if (!d.seccion || seccion) pasosOmitidos.push_back(d.nombre);
        return true;
    }
    return lector->Lee(*this, seccion) == 0;
}

void Mundo::PreparaPaso(int32_t paso)
{
    if (LectorSeccionMundo* lector = GetLectorSeccionMundo(PasoMundo(paso))) lector->PreparaTrasCarga(*this);
}

bool Mundo::Carga(const NodoDatos* m, const NodoDatos* b, const char* carpeta)
{
    pasosOmitidos.clear();
    if (!m || !carpeta) return false;
    // The world of a mission holds real bichos and entes.
    if (!entidades) entidades = &EntidadesMundo::Instancia();
    int32_t error = !CargaPrincipio(m, b, carpeta);
    if (!error) error = !CargaEscenarios(m, b, carpeta);
    if (!error) error = !CargaSeccionesMedias(m, b);
    if (!error) error = !CargaBichosYEntes(m, b);
    if (!error) {
        marcaRecorrido = 1;
        marcaVisita = 1;
        error = !PasoLector(PASO_MAPA_INVASION, m, b);
    }
    // The bank is made and the squad roster filled whether or not a step failed.
    if (!CargaPosiciones(m, error != 0)) error = 1;
    // The invasion map's edges find their passage objects and positions once the bank is read.
    if (!error && CompruebaAristasMapaInvasion(*this, Hijo(m, "MAPA_INVASION")) != 0) error = 1;
    // The squad roster, filled from the world by name (a reader handed over for the step takes
    // its place).
    if (GetLectorSeccionMundo(PASO_PLANTILLA)) {
        if (!PasoLector(PASO_PLANTILLA, m, b)) error = 1;
    } else {
        RellenaPlantilla(&BuscaBichoPlantilla);
    }
    if (!error) error = !CargaFinal(m, b, carpeta);
    if (error) {
        LiberaContenido();
        cargado = 0;
        return false;
    }
    cargado = 1;
    PreparaTrasCargaMision();
    return true;
}

bool Mundo::CargaPrincipio(const NodoDatos* m, const NodoDatos* b, const char* carpeta)
{
    PonValoresIniciales();
    VaciaPlantilla();
    // Each mission looks the health parameters up again and starts the voice groups afresh.
    ReiniciaParametrosMuerte();
    alturaReferencia = ALTURA_REFERENCIA_INICIAL;
    // The parametric crowd file: neither a missing file nor its reader's answer stops the load.
    char chusma[TAM_CHUSMA] = {};
    m->GetCadena("PARAMETRICA_CHUSMA", chusma, sizeof chusma, "CHUSMA.DAT");
    if (!IsNombreDatosSeguro(chusma)) {
        InformaCargaMundo("World: the crowd file \"%s\" leaves the data folder\n", chusma);
        return false;
    }
    if (LectorSeccionMundo* lector = GetLectorSeccionMundo(PASO_CHUSMA)) {
        char ruta[TAM_NOMBRE_MISION];
        std::snprintf(ruta, sizeof ruta, "%s%s", CARPETA_PARAMETRICA, chusma);
        FicheroDatos* fichero = g_GestorFicherosDatos ? g_GestorFicherosDatos->Carga(ruta, nullptr) : nullptr;
        if (fichero) {
            lector->Lee(*this, fichero->GetRaiz());
            g_GestorFicherosDatos->LiberaFichero(fichero);
        } else {
            InformaCargaMundo("World: the crowd file %s is missing\n", ruta);
        }
    } else {
        pasosOmitidos.push_back(GetDescripcionPaso(PASO_CHUSMA).nombre);
    }
    auto* reserva = new (std::nothrow) CPoolMemoria;
    if (!reserva || reserva->Inicializa(TAM_REGISTRO_RESERVA, REGISTROS_PRIMER_BLOQUE) != 0) {
        delete reserva;
        return false;
    }
    PonPropio(gestores.GetReservaRegistros(), reserva);
    if (!PasoLector(PASO_MODIF_DATOS, m, b) || !PasoLector(PASO_VISTA_COMPARTIDA, m, b)) return false;
    // Half the angle of the named value, as a binary angle.
    if (g_ParGlobal) {
        const int32_t indice = g_ParGlobal->BuscaDato("ANGULO_BICHOS_INTERESANTES_CERCANOS");
        const double grados = g_ParGlobal->GetDatoInt(indice, 0);
        anguloBichosCercanos = int32_t(grados * 0.5 * 2147483648.0 / 180.0);
    }
    if (!PasoLector(PASO_TRAMOS_PARED, m, b)) return false;
    std::snprintf(nombreMision, sizeof nombreMision, "%s", carpeta);
    auto* directorio = new (std::nothrow) GEDirectorioAnims;
    if (!directorio || directorio->Crea(CARPETA_SPRITES, CARPETA_3D) != 0) {
        delete directorio;
        return false;
    }
    PonPropio(gestores.GetDirectorioAnims(), directorio);
    if (!CreaRegistrosEscalasPuertas()) return false;
    // The record of polygon flag changes, which the mission logic, the automatic transfers and the
    // parts of the map out of play change.
    auto* cambios = new (std::nothrow) CambiosSectores;
    if (!cambios || cambios->Inicializa() != 0) {
        delete cambios;
        return false;
    }
    PonPropio(gestores.GetCambiosSectores(), cambios);
    for (int32_t paso : {PASO_GENERADOR_TOKENS, PASO_LUZ_AMBIENTE})
        if (!PasoLector(paso, m, b)) return false;
    enCombate = m->GetBool("ENCOMBATE", false) ? 1 : 0;
    return true;
}

bool Mundo::CargaEscenarios(const NodoDatos* m, const NodoDatos* b, const char* carpeta)
{
    const NodoDatos* especial = m->GetHijo("ESPECIAL_ESCENARIOS");
    const NodoDatos* deBase = Hijo(b, "ESCENARIOS");
    if (!LeeEscenarios(m->GetHijo("ESCENARIOS"), deBase, carpeta, especial)) return false;
    return LeeDefinicionesEscenarios(m->GetHijo("ESCENARIOS"), deBase, carpeta, especial);
}

void Mundo::LeeColoresVista(const NodoDatos* m)
{
    struct Color {
        const char* clave;
        uint32_t Mundo::*miembro;
    };
    static const Color COLORES[] = {
        {"COLORVISTAALEMANCERCA", &Mundo::colorVistaEnemigoCerca},
        {"COLORVISTAALEMANLEJOS", &Mundo::colorVistaEnemigoLejos},
        {"COLORVISTAALEMANRANGOFOCO", &Mundo::colorVistaEnemigoFoco},
        {"COLORVISTAALIADOCERCA", &Mundo::colorVistaAliadoCerca},
        {"COLORVISTAALIADOLEJOS", &Mundo::colorVistaAliadoLejos},
        {"COLORVISTAALIADORANGOFOCO", &Mundo::colorVistaAliadoFoco},
    };
    colorVistaEnemigoFoco = COLOR_FOCO_POR_DEFECTO;
    colorVistaAliadoFoco = COLOR_FOCO_POR_DEFECTO;
    for (const Color& c : COLORES)
        if (const NodoDatos* lista = m->GetHijo(c.clave)) this->*c.miembro = Color565(lista);
}

bool Mundo::CargaSeccionesMedias(const NodoDatos* m, const NodoDatos* b)
{
    if (const NodoDatos* zonas = m->GetHijo("ZONASFLOTANTES"); zonas && !LeeZonasFlotantes(zonas)) return false;
    if (!PasoLector(PASO_RAILES, m, b)) return false;
    if (!LeePuntosSalida(Seccion(m, b, "EXIT_POINTS", FUENTE_BASE_PRIMERO))) return false;
    if (!PasoLector(PASO_CABLES, m, b) || !PasoLector(PASO_PAREDES_GOLPEABLES, m, b)) return false;
    LeeColoresVista(m);
    if (!PasoLector(PASO_CARCELES, m, b)) return false;
    if (!LeePuntosHuidaDisimulo(m)) return false;
    if (const NodoDatos* huida = m->GetHijo("GESTOR_PUNTOS_HUIDA_DENTRO_DEL_MAPA")) {
        auto* gestor = new (std::nothrow) GestorPuntosHuida;
        if (!gestor) return false;
        PonPropio(gestores.GetPuntosHuida(), gestor);
        if (gestor->Lee(huida) != 0) return false;
    }
    for (int32_t paso : {PASO_RUIDOS, PASO_SONIDO_FISICO, PASO_ATROPELLO})
        if (!PasoLector(paso, m, b)) return false;
    return true;
}

bool Mundo::CargaBichosYEntes(const NodoDatos* m, const NodoDatos* b)
{
    if (!LeeBichos(m->GetHijo("BICHOS"), nullptr)) return false;
    if (b && !LeeBichos(b->GetHijo("BICHOS"), nullptr)) return false;
    InformaVallasDesconocidas();
    if (const NodoDatos* t = Seccion(m, b, "TRANSFERS_HERMANOS", FUENTE_BASE_EN_LUGAR);
        t && TransfersHermanos::Lee(*this, t) != 1)
        return false;
    if (!LeeEntes(m->GetHijo("ENTES"))) return false;
    // The mission logic, the lost-target zones and the ambient sound sources: a failed read
    // fails the load, as every other reader's does.
    if (!LeeIntendencia(m->GetHijo("INTENDENCIA"))) return false;
    if (!LeeZonasPerdidas(m)) return false;
    if (!PasoLector(PASO_SONIDOS_AMBIENTE, m, b)) return false;
    return PasoLector(PASO_FACHADAS, m, b);
}

void Mundo::InformaVallasDesconocidas()
{
    // A live fence's name that names no electrifiable fence of the world switches nothing on.
    const ListaPuertas* lista = gestores.GetModificacionesDatos().get();
    for (int32_t i = 0; lista != nullptr && i < lista->GetNumVallas(); ++i) {
        const Bicho* valla = BuscaBicho(lista->GetValla(i).c_str());
        if (valla == nullptr || valla->GetTipoCompor() != TIPO_COMPOR_VALLA_ELECTRIFICABLE)
            InformaCargaMundo("World: \"%s\" of VALLAS_ELECTRIFICADAS is no electrifiable fence\n",
                              lista->GetValla(i).c_str());
    }
}

bool Mundo::LeeIntendencia(const NodoDatos* seccion)
{
    // A section read again replaces the mission logic read before.
    gestores.GetIntendencia().reset();
    if (!seccion) return true;
    auto* nueva = new (std::nothrow) Intendencia;
    if (!nueva) return false;
    PonPropio(gestores.GetIntendencia(), nueva);
    const int32_t r = nueva->Carga(seccion);
    for (const char* parte : nueva->GetPartesOmitidas()) pasosOmitidos.push_back(parte);
    return r == 0;
}

bool Mundo::CargaPosiciones(const NodoDatos* m, bool fallado)
{
    auto* banco = new (std::nothrow) BancoPosiciones;
    if (!banco) return false;
    PonPropio(gestores.GetBancoPosiciones(), banco);
    if (fallado) return false;
    return banco->Lee(m->GetHijo("BANCOPOSICIONES")) == 0;
}

bool Mundo::CargaFinal(const NodoDatos* m, const NodoDatos* b, const char* carpeta)
{
    CreaConoVista();
    if (!PasoLector(PASO_AVISTAMIENTOS, m, b) || !PasoLector(PASO_TABLA_RESERVAS, m, b)) return false;
    // The script groups come from a file of the mission folder when the section names one.
    char grupos[TAM_NOMBRE_MISION] = {};
    m->GetCadena("FILE_GRUPOS_SCRIPT", grupos, sizeof grupos, "");
    if (grupos[0] != '\0' && !IsNombreDatosSeguro(grupos)) {
        InformaCargaMundo("World: the script groups file \"%s\" leaves the data folder\n", grupos);
        return false;
    }
    if (LectorSeccionMundo* lector = GetLectorSeccionMundo(PASO_GRUPOS_SCRIPT)) {
        FicheroDatos* fichero = nullptr;
        if (grupos[0] != '\0' && g_GestorFicherosDatos) {
            char ruta[TAM_NOMBRE_MISION * 2];
            std::snprintf(ruta, sizeof ruta, "%s%s", carpeta, grupos);
            fichero = g_GestorFicherosDatos->Carga(ruta, nullptr);
        }
        const NodoDatos* seccion = fichero ? fichero->GetRaiz() : m->GetHijo("GRUPOS_SCRIPT");
        const int32_t r = lector->Lee(*this, seccion);
        if (fichero) g_GestorFicherosDatos->LiberaFichero(fichero);
        if (r != 0) return false;
    } else if (grupos[0] != '\0' || m->GetHijo("GRUPOS_SCRIPT")) {
        pasosOmitidos.push_back(GetDescripcionPaso(PASO_GRUPOS_SCRIPT).nombre);
    }
    // The particles' own answer does not stop the load.
    PasoLector(PASO_PARTICULAS, m, b);
    if (!PasoLector(PASO_DETECTORES_EXPLOSION, m, b) || !PasoLector(PASO_FAROLAS, m, b) ||
        !PasoLector(PASO_CHUMINADAS, m, b))
        return false;
    LeeHuellas(m->GetHijo("HUELLAS"));
    pintarPiesEnOrilla = m->GetBool("PINTAR_ALIAS_PIES_BICHOS_EN_ORILLA", true) ? 1 : 0;
    infiltracion = m->GetBool("INFILTRACION", true) ? 1 : 0;
    auto* transfers = new ListaTransfers;
    PonPropio(gestores.GetListaTransfers(), transfers);
    transfers->Lee(Seccion(m, b, "AUTOTRANSFERS", FUENTE_BASE_PRIMERO), *this, CaraDe(gestores.GetCambiosSectores()));
    if (!ReservaPorEscenario(gestores.GetEscenarios() ? gestores.GetEscenarios()->GetNumEscenarios() : 0)) return false;
    for (int32_t paso :
         {PASO_EJECUCIONES, PASO_ZONAS_ALARMA, PASO_AVISOS_ZONA, PASO_DESTROZOS_LOGICOS, PASO_DESTROZOS_GRAFICOS,
          PASO_PAREDES_ROMPIBLES, PASO_EVENTOS_DESTRUCCION, PASO_FUERA_DE_JUEGO, PASO_POR_ESCENARIO})
        if (!PasoLector(paso, m, b)) return false;
    return true;
}

bool Mundo::ReservaPorEscenario(int32_t n)
{
    numEscenarios = n;
    bichosPorEscenario.reset(new (std::nothrow) CLista<Bicho*>[size_t(n)]);
    bytesEscenario.reset(new (std::nothrow) uint8_t[size_t(n)]());
    return bichosPorEscenario && bytesEscenario;
}
