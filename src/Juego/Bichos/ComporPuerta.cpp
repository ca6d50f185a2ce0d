#include "Juego/Bichos/ComporPuerta.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CamposCompor.h"
#include "Juego/Bichos/ComporPuertaSector.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/PuertasMundoEnCurso.h"
#include "Juego/Bichos/ServiciosAcciones.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/Charco.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/LinExtru.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Registros/Registros.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

namespace {

// The owner's passage bit among its perception flags, and its object mask bit of a door.
constexpr PalabraEstadoBicho PALABRA_PERCEPCION = PALABRA_COMPOR_5;
constexpr uint32_t PERCEPCION_PASO = 0x40;
constexpr uint32_t MASCARA_B_PUERTA = 0x4;

constexpr int32_t IMPACTO_EXPLOSION = 8;
constexpr uint32_t PASO_HOJA = 0x05555555;  // 7.5 degrees
constexpr float DISTANCIA_ACCESO = 12.0f;
constexpr float VOLUMEN_2D = 0.35f;
constexpr float VOLUMEN_3D = 0.75f;
constexpr int32_t TAM_NOMBRE_ESCENARIO = 32;
constexpr int32_t TAM_CLAVE = 40;
constexpr int32_t TAM_TIPO = 32;
constexpr int32_t TAM_ANIM = 60;
constexpr int32_t MODO_HOJA = 2;
constexpr int32_t CAPA_EXTERIOR = 2;
constexpr int32_t CAPA_INTERIOR = 0;
// The leaf special volumes: how far they reach beyond the leaf's ends and to each side.
constexpr float VOLUMEN_HOJA_ATRAS = 5.0f;
constexpr float VOLUMEN_HOJA_LADO = 4.0f;

const char* const SONIDO_ABRE = "ABPT";
const char* const SONIDO_CIERRA = "CEPU";
const char* const SONIDO_GOLPE = "PTZO";

struct Nombre {
    const char* texto;
    int32_t valor;
};

constexpr Nombre kModosEntrada[] = {{"ANDAR", 1}, {"BUCEAR", 2}, {"AGACHARSE", 3}, {"NADAR", 4}};
constexpr Nombre kTiposPuerta[] = {
    {"PUERTA", 0}, {"TRAMPILLA_SUBMARINA", 1},       {"PASO_ENTRE_INTERIORES", 2}, {"AGUJERO", 3},
    {"AVION", 4},  {"PUERTA_SUBMARINA_AGACHADO", 5}, {"PUERTA_ACUATICA", 6},       {"PUERTA_ESCALA", 7}};
constexpr Nombre kAnimsAntes[] = {{"TIRARSE_POR_TRAMPILLA", 0}, {"ABRIR_ESCOTILLA", 1}};
constexpr Nombre kAnimsDespues[] = {{"BAJADA_TOBOGAN", 0}};

template <size_t N>
int32_t Busca(const Nombre (&tabla)[N], const char* texto, int32_t porDefecto)
{
    for (const Nombre& n : tabla)
        if (std::strcmp(n.texto, texto) == 0) return n.valor;
    return porDefecto;
}

float Radianes(uint32_t angulo)
{
    return static_cast<float>(static_cast<double>(angulo) * GRADOS_POR_UNIDAD * M_PI / 180.0);
}

int32_t GrabaVector(int32_t d, Vector3D& v, FlujoGrabaCarga* f) { return GrabaCargaValores(d, f, &v.x, &v.y, &v.z); }

int32_t GrabaAcceso(int32_t d, PosicionObjetivo& p, FlujoGrabaCarga* f)
{
    return GrabaCargaPosMundo(d, &p.posicion, &p.poligono, f);
}

// The bicho list as a count and references; a count larger than the bytes left fails the load.
int32_t GrabaBichos(int32_t d, std::vector<Bicho*>& lista, FlujoGrabaCarga* f)
{
    int32_t n = static_cast<int32_t>(lista.size());
    if (GrabaCargaValores(d, f, &n) != 0 || n < 0) return 1;
    if (d == CARGA) {
        if (static_cast<uint64_t>(n) > f->GetRestantes()) return 1;
        lista.assign(static_cast<size_t>(n), nullptr);
    }
    for (Bicho*& b : lista)
        if (GrabaCargaPunteroBicho(d, &b, f) != 0) return 1;
    return 0;
}

int32_t GrabaListaBichos(int32_t d, CLista<Bicho*>& lista, FlujoGrabaCarga* f)
{
    std::vector<Bicho*> copia;
    if (d != CARGA) {
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza()) copia.push_back(it.Actual());
        it.Termina();
    }
    if (GrabaBichos(d, copia, f) != 0) return 1;
    if (d == CARGA) {
        lista.Vacia();
        for (Bicho* b : copia) lista.Anade(b);
    }
    return 0;
}

// The polygon reachable from the owner at the point, when it is walkable.
bool Aterriza(const Bicho& dueno, const Vector3D& punto, PosicionObjetivo& salida)
{
    PoligonoMapa* desde = dueno.GetPoligono();
    GeometriaEscenario* g = desde != nullptr ? desde->geometria : nullptr;
    PoligonoMapa* p = g != nullptr ? g->GetPoligonoDestino(dueno.GetPosicion(), punto, desde) : nullptr;
    if (p == nullptr || !p->IsTransitable()) return false;
    salida.posicion = {punto.x, punto.y, p->GetAlturaEn(punto.x, punto.y)};
    salida.poligono = p;
    return true;
}

// The record as read from no data; its own bicho stays.
void VaciaRegistro(DatosPuerta& d)
{
    const DatosPuerta limpio;
    d.salidaDada = limpio.salidaDada;
    d.flagsPuerta = limpio.flagsPuerta;
    d.poligonoSalida = nullptr;
    d.posicionSalida = {};
    d.escenarioSalida = limpio.escenarioSalida;
    d.anguloSalida = 0;
    d.bloqueada = d.abribleConSoplete = d.candada = d.cerradaConLlave = d.forzable = 0;
    d.soloAgachado = d.soloCanijos = 0;
    d.cerrada = limpio.cerrada;
    d.inutilizada = limpio.inutilizada;
    d.modoAlEntrar = limpio.modoAlEntrar;
    d.tipoPuerta = limpio.tipoPuerta;
    d.animAntesEntrar = limpio.animAntesEntrar;
    d.animDespuesEntrar = limpio.animDespuesEntrar;
    d.mejorAnguloDado = d.transparente = d.derribada = d.ocultaAlBuscador = d.alarmaAlForzar = 0;
    d.derribable = limpio.derribable;
    d.mejorAnguloForzado = 0;
    d.mejorAngulo = 0;
    d.otroLado.Desenlaza();
    d.pasando.Vacia();
    d.accesoDelante = {};
    d.accesoDetras = {};
}

}  // namespace

// ---- Life ------------------------------------------------------------------------------------------

ComporPuerta::~ComporPuerta()
{
    if (inicializado) Libera();
    DestruyeBase();
}

uint8_t ComporPuerta::Libera()
{
    if (inicializado) {
        usuarios.clear();
        QuitaVolumenesHoja();
    }
    return Compor::Libera();
}

void ComporPuerta::LimpiaCampos()
{
    QuitaVolumenesHoja();
    for (auto& h : hojas) h.reset();
    conMarco = pateadaAhora = derriboPendiente = 0;
    animar = 1;
    radioCharco = 0;
    posCharco = {};
    estado = CERRADA;
    idZona = -1;
    ticksGiro = 0;
    enInterior = 0;
    std::memset(ficheroHoja, 0, sizeof ficheroHoja);
    std::memset(ficheroHojaDoble, 0, sizeof ficheroHojaDoble);
    std::memset(cambioMapa, 0, sizeof cambioMapa);
    indiceCambioMapa = -1;
    angulosHoja[0] = angulosHoja[1] = anguloAbierta = 0;
    ancho = alto = grosor = 0;
    pivotes[0] = pivotes[1] = {};
    for (Vector3D& v : marco) v = {};
    doble = entornada = abriendo = alarmaSonando = 0;
    codigoAlarma = 0;
    ticksAlarma = sonidoAlarma = 0;
    alturaZonaSel = 0.0f;
    ticksAbierta = 0;
    numHojas = 1;
    VaciaRegistro(datos);
    usuarios.clear();
    reservados.clear();
    reservado = nullptr;
    ruidoAlarma = nullptr;
    retenciones = 0;
    seleccionDada = 0;
    alturaSel = anchuraSel = despAtras = despAltura = 0;
}

ComporPuerta* ComporPuerta::GetEnlazada() const
{
    Bicho* otro = BichoDeEnlace(datos.otroLado);
    return otro != nullptr ? dynamic_cast<ComporPuerta*>(otro->GetCompor()) : nullptr;
}

// ---- Configuration ---------------------------------------------------------------------------------

int32_t ComporPuerta::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    LimpiaCampos();
    if (nodo == nullptr) return 0;
    const NodoDatos& n = *nodo;
    DatosPuerta& d = datos;

    if (n.GetHijo("POS_GRAFICO") == nullptr && n.GetHijo("ALTURA_SEL") != nullptr) {
        seleccionDada = 1;
        alturaSel = n.GetInt("ALTURA_SEL", 0);
        anchuraSel = n.GetInt("ANCHURA_SEL", 0);
        despAtras = n.GetInt("DESP_ATRAS", 0);
        despAltura = n.GetInt("DESP_ALTURA", 0);
    }
    alturaZonaSel = n.GetFloat("ALTURA_ZONASEL", 0.0f);
    doble = n.GetBool("DOBLE", false) ? 1 : 0;
    n.GetCadena("ABI", ficheroHoja, sizeof ficheroHoja, "");
    n.GetCadena("ABI_DOBLE", ficheroHojaDoble, sizeof ficheroHojaDoble, "");
    ancho = n.GetInt("ANCHO", 0);
    alto = n.GetInt("ALTO", 0);
    grosor = n.GetInt("GROSOR", 0);
    pivotes[0] = LeeVectorNodo(n, "POS_GRAFICO");
    numHojas = 1;
    if (doble) {
        numHojas = 2;
        pivotes[1] = LeeVectorNodo(n, "POS_GRAFICO_DOBLE");
    }
    enInterior = n.GetBool("EN_INTERIOR", false) ? 1 : 0;
    if (const NodoDatos* m = n.GetHijo("MARCO_PUERTA"); m != nullptr && m->GetHijo("MARCO_P1") != nullptr &&
                                                        m->GetHijo("MARCO_P2") != nullptr &&
                                                        m->GetHijo("ALTURA_MARCO") != nullptr) {
        const Vector3D p1 = LeeVectorNodo(*m, "MARCO_P1"), p2 = LeeVectorNodo(*m, "MARCO_P2");
        const float h = m->GetFloat("ALTURA_MARCO", 1.0f);
        marco[0] = p1;
        marco[1] = p2;
        marco[2] = {p2.x, p2.y, p2.z + h};
        marco[3] = {p1.x, p1.y, p1.z + h};
        conMarco = 1;
    }
    char texto[TAM_ANIM + 1] = {};
    n.GetCadena("MODO_AL_ENTRAR", texto, TAM_CLAVE + 1, "");
    d.modoAlEntrar = Busca(kModosEntrada, texto, 0);
    if (n.GetBool("INVERTIR_ANGULO_APERTURA", false)) d.flagsPuerta |= 1;
    if (const NodoDatos* pos = n.GetHijo("POS")) {
        char escena[TAM_NOMBRE_ESCENARIO + 1] = {};
        pos->GetCadena("ESC", escena, sizeof escena, "");
        d.escenarioSalida = GetNumEscenarioMundo(escena);
        d.posicionSalida = LeeVectorNodo(*pos, "XYZ");
        if (const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(d.escenarioSalida)) {
            const Vector3D& p = d.posicionSalida;
            PoligonoMapa* bajo = g->GetPoligonoBajoPunto(p.x, p.y, p.z);
            d.poligonoSalida = bajo != nullptr ? bajo : g->GetPoligonoEnPunto(p.x, p.y);
        }
        if (const NodoDatos* a = n.GetHijo("ANGULO")) d.anguloSalida = a->ComoAngulo();
        if (const NodoDatos* a = n.GetHijo("MEJOR_ANGULO")) {
            d.mejorAnguloDado = 1;
            d.mejorAnguloForzado = n.GetBool("MEJOR_ANGULO_FORZADO", false) ? 1 : 0;
            d.mejorAngulo = a->ComoAngulo();
        }
        d.salidaDada = 1;
    }
    d.abribleConSoplete = n.GetBool("ABRIBLE_CON_SOPLETE", false) ? 1 : 0;
    if (d.abribleConSoplete) n.GetCadena("CAMBIO_MAPA", cambioMapa, sizeof cambioMapa, "");
    d.forzable = n.GetBool("FORZABLE", false) ? 1 : 0;
    n.GetCadena("TIPO_PUERTA", texto, TAM_TIPO + 1, "");
    d.tipoPuerta = Busca(kTiposPuerta, texto, PUERTA);
    d.soloAgachado = n.GetBool("SOLO_AGACHADO", false) ? 1 : 0;
    d.soloCanijos = n.GetBool("SOLO_CANIJOS", false) ? 1 : 0;
    d.transparente = n.GetBool("SE_PUEDE_MIRAR_A_TRAVES", false) ? 1 : 0;
    d.ocultaAlBuscador = n.GetBool("BUSCADOR_NO_ENCUENTRA", false) ? 1 : 0;
    d.derribable = n.GetBool("TIPO_NO_DERRIBABLE", false) ? 0 : 1;
    d.alarmaAlForzar = n.GetBool("ALARMAR_AL_FORZAR", false) ? 1 : 0;
    n.GetCadena("ANIM_ANTES_ENTRAR", texto, sizeof texto, "");
    d.animAntesEntrar = Busca(kAnimsAntes, texto, 2);
    n.GetCadena("ANIM_DESPUES_ENTRAR", texto, sizeof texto, "");
    d.animDespuesEntrar = Busca(kAnimsDespues, texto, 1);
    animar = n.GetBool("ANIMAR", true) ? 1 : 0;
    if (n.GetHijo("POS_CHARCO") != nullptr) posCharco = LeeVectorNodo(n, "POS_CHARCO");
    radioCharco = n.GetInt("RADIO_CHARCO", 0);
    if (d.alarmaAlForzar) {
        if (g_ParGlobal != nullptr) {
            static const int32_t indiceTicks = g_ParGlobal->BuscaDato("PUERTA_TICKS_SONANDO_ALARMA");
            static const int32_t indiceFli = g_ParGlobal->BuscaDato("PUERTA_FLI_ALARMA");
            ticksAlarma = g_ParGlobal->GetDatoInt(indiceTicks, 0);
            codigoAlarma = EmpaquetaCodigo(g_ParGlobal->GetDatoStr(indiceFli, ""));
        } else {
            d.alarmaAlForzar = 0;
        }
    }
    // Without a sound manager nothing is preloaded; a manager that refuses a sound fails the door.
    if (HaySonidoFisico()) {
        for (const char* s : {SONIDO_ABRE, SONIDO_CIERRA, SONIDO_GOLPE})
            if (int32_t r = PrecargaSonido(EmpaquetaCodigo(s)); r != 0) return r;
    }
    return 0;
}

// ---- Binding ---------------------------------------------------------------------------------------

int32_t ComporPuerta::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    AnadePuertaEscenarioMundo(dueno);
    datos.propio = dueno;
    dueno->SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    dueno->PonEstado(PALABRA_PERCEPCION, PERCEPCION_PASO);
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_PUERTA);
    CalculaAccesos();
    return 0;
}

void ComporPuerta::CalculaAccesos()
{
    const Vector3D& propio = dueno->GetPosicion();
    const PosicionObjetivo enElDueno{propio, dueno->GetPoligono()};
    datos.accesoDelante = enElDueno;
    if (IsConHojas()) {
        const uint32_t a = dueno->GetAngulo() + (enInterior ? -ANGULO_90 : ANGULO_90);
        const float vx = ancho * std::cos(Radianes(a)), vy = ancho * std::sin(Radianes(a));
        const float largo = std::sqrt(vx * vx + vy * vy);
        const float nx = largo > 0.0f ? (enInterior ? -vy : vy) / largo : 0.0f;
        const float ny = largo > 0.0f ? (enInterior ? vx : -vx) / largo : 0.0f;
        const float d = grosor / 2.0f + DISTANCIA_ACCESO;
        const Vector3D punto{pivotes[0].x + vx + d * nx, pivotes[0].y + vy + d * ny, propio.z};
        if (!Aterriza(*dueno, punto, datos.accesoDelante)) datos.accesoDelante = enElDueno;
    }
    const float b = Radianes(dueno->GetAngulo());
    const Vector3D detras{propio.x + DISTANCIA_ACCESO * std::cos(b), propio.y + DISTANCIA_ACCESO * std::sin(b),
                          propio.z};
    if (!Aterriza(*dueno, detras, datos.accesoDetras)) datos.accesoDetras = enElDueno;
}

void ComporPuerta::QuitaDueno()
{
    if (dueno != nullptr) {
        QuitaPuertaEscenarioMundo(dueno);
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_COMPOR_2, 0xFFFFFFFFu);
        dueno->QuitaEstado(PALABRA_PERCEPCION, PERCEPCION_PASO);
        DesregistraPuertaMundo(dueno);
    }
    datos.propio = nullptr;
    Compor::QuitaDueno();
}

void ComporPuerta::PublicaTipo()
{
    if (dueno == nullptr) return;
    dueno->SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    // The leaves' frames are no part of their saved blocks: they are given again.
    DaMarcos();
    ColocaHojas();
    const bool marcoVisible = conMarco && (estado == GIRANDO || estado == FORZANDOSE || entornada);
    ActivaMarcos(marcoVisible ? 1 : 0);
    if (enInterior && IsHojasCreadas() && volumenesHoja[0] == nullptr) CreaVolumenesHoja();
}

// ---- Entering the world ----------------------------------------------------------------------------

void ComporPuerta::PostActualiza()
{
    if (dueno == nullptr) return;
    const int32_t flags = GetFlagsPuertaMundo(dueno->GetNombre());
    datos.candada = (flags & PUERTA_CANDADA) ? 1 : 0;
    datos.cerradaConLlave = (flags & PUERTA_CERRADA_CON_LLAVE) ? 1 : 0;
    datos.bloqueada = (flags & PUERTA_BLOQUEADA) ? 1 : 0;
    datos.inutilizada = (flags & PUERTA_INUTILIZADA) ? 1 : 0;
    if (cambioMapa[0] != '\0') indiceCambioMapa = GetIndiceCambioMapaMundo(dueno->GetEscenario(), cambioMapa);
    dueno->SetVisible(1);
    idZona = CreaZonaPresenciaMundo(dueno->GetEscenario(), dueno->GetPosicion(), RADIO_ZONA, ALTURA_ZONA);
    if (ComporPuerta* otra = GetEnlazada()) {
        DatosPuerta& o = otra->datos;
        if (datos.abribleConSoplete) o.abribleConSoplete = 1;
        if (datos.candada) o.candada = 1;
        if (datos.soloAgachado) o.soloAgachado = 1;
        if (datos.soloCanijos) o.soloCanijos = 1;
    }
    RegistraPuertaMundo(dueno);
    uint32_t cerrada = dueno->GetAngulo();
    if ((datos.flagsPuerta & 1) == 0) cerrada += ANGULO_180;
    cerrada += enInterior ? ANGULO_90 : -ANGULO_90;
    angulosHoja[0] = angulosHoja[1] = cerrada;
    anguloAbierta = cerrada + ANGULO_90;
    if (IsConHojas()) CreaHojas();
    CreaZonaSeleccion();
    if (enInterior && IsHojasCreadas()) CreaVolumenesHoja();
}

void ComporPuerta::CreaHojas()
{
    if (ficheroHojaDoble[0] == '\0') std::memcpy(ficheroHojaDoble, ficheroHoja, sizeof ficheroHoja);
    const int32_t capa = enInterior ? CAPA_INTERIOR : CAPA_EXTERIOR;
    for (int32_t i = 0; i < numHojas; ++i) {
        std::unique_ptr<InstanciaGrafica> hoja(new (std::nothrow) InstanciaGrafica);
        if (hoja == nullptr) return;
        if (hoja->Crea(dueno->GetEscenario(), i == 0 ? ficheroHoja : ficheroHojaDoble, nullptr, MODO_HOJA, capa) != 0)
            return;
        hojas[i] = std::move(hoja);
    }
    DaMarcos();
    ColocaHojas();
    for (int32_t i = 0; i < numHojas; ++i) hojas[i]->SetVisibleEnVistas(1);
}

void ComporPuerta::DaMarcos()
{
    const float w = static_cast<float>(ancho), t = static_cast<float>(grosor);
    const Punto2D esquinas[4] = {{0.0f, -t / 2.0f}, {w, -t / 2.0f}, {w, t / 2.0f}, {0.0f, t / 2.0f}};
    for (int32_t i = 0; i < numHojas; ++i) {
        if (hojas[i] == nullptr || !hojas[i]->IsCreado()) continue;
        // The second leaf hangs from the other jamb: its corners mirrored through its pivot.
        Punto2D propias[4];
        for (int32_t k = 0; k < 4; ++k) propias[k] = i == 0 ? esquinas[k] : Punto2D{-esquinas[k].x, -esquinas[k].y};
        hojas[i]->SetFrames(1, propias, static_cast<float>(alto));
        if (conMarco) hojas[i]->SetMarco(marco);
    }
}

void ComporPuerta::ActivaMarcos(uint8_t activo)
{
    for (int32_t i = 0; i < numHojas; ++i)
        if (hojas[i] != nullptr) hojas[i]->ActivaMarco(activo);
}

bool ComporPuerta::IsHojasCreadas() const
{
    for (int32_t i = 0; i < numHojas; ++i)
        if (hojas[i] == nullptr || !hojas[i]->IsCreado()) return false;
    return true;
}

void ComporPuerta::ColocaHojas()
{
    if (!IsHojasCreadas()) return;
    for (int32_t i = 0; i < numHojas; ++i) {
        hojas[i]->SetPosicion(pivotes[i]);
        hojas[i]->SetAngulo(angulosHoja[i]);
    }
}

void ComporPuerta::CreaZonaSeleccion()
{
    FormaVolumen* zona = nullptr;
    const uint32_t angulo = dueno->GetAngulo();
    if (radioCharco != 0) {
        auto* charco = dynamic_cast<Charco*>(RegistroFormasVolumen::CreaPorNombre("Charco"));
        if (charco != nullptr) {
            charco->Reinicia(radioCharco);
            // The puddle lies where "POS_CHARCO" says, not under the door.
            charco->posicion[0] = posCharco.x;
            charco->posicion[1] = posCharco.y;
            charco->posicion[2] = posCharco.z;
            charco->fija = 1;
        }
        zona = charco;
    } else if (auto* caja = dynamic_cast<LinExtru*>(RegistroFormasVolumen::CreaPorNombre("LinExtru"))) {
        if (seleccionDada) {
            caja->SetLinExtru(static_cast<float>(alturaSel), static_cast<float>(anchuraSel),
                              static_cast<float>(anchuraSel), static_cast<float>(despAltura),
                              static_cast<float>(despAtras), static_cast<int32_t>(angulo), !enInterior);
        } else {
            // The leaf line from the first pivot; the two half-widths are the distances from the
            // foot of the perpendicular through the owner to the line's two ends.
            const bool invertida = (datos.flagsPuerta & 1) != 0;
            const uint32_t a = angulo + (enInterior && !invertida ? -ANGULO_90 : ANGULO_90);
            const float largo = static_cast<float>(doble ? 2 * ancho : ancho);
            const float ux = std::cos(Radianes(a)), uy = std::sin(Radianes(a));
            const Vector3D& o = dueno->GetPosicion();
            const float rx = o.x - pivotes[0].x, ry = o.y - pivotes[0].y;
            const float t = rx * ux + ry * uy;
            const float distancia = rx * -uy + ry * ux;
            float derecha = std::fabs(t), izquierda = std::fabs(largo - t);
            if (enInterior) std::swap(derecha, izquierda);
            const float atras = enInterior && !invertida ? distancia : -distancia;
            caja->SetLinExtru(static_cast<float>(alto), derecha, izquierda, alturaZonaSel, atras,
                              static_cast<int32_t>(angulo), !enInterior);
        }
        zona = caja;
    }
    if (zona == nullptr) return;
    dueno->SetZonaSeleccion(zona);
    dueno->ActualizaZonaSeleccion();
    if (!datos.inutilizada) AnadeBichoListasMundoEnCurso(dueno, LISTA_SELE);
}

void ComporPuerta::CreaVolumenesHoja()
{
    const float w = static_cast<float>(ancho);
    const Punto2D esquinas[2][4] = {{{-VOLUMEN_HOJA_ATRAS, VOLUMEN_HOJA_LADO},
                                     {w - 1.0f, VOLUMEN_HOJA_LADO},
                                     {w - 1.0f, -VOLUMEN_HOJA_LADO},
                                     {-VOLUMEN_HOJA_ATRAS, -VOLUMEN_HOJA_LADO}},
                                    {{1.0f - w, VOLUMEN_HOJA_LADO},
                                     {VOLUMEN_HOJA_ATRAS, VOLUMEN_HOJA_LADO},
                                     {VOLUMEN_HOJA_ATRAS, -VOLUMEN_HOJA_LADO},
                                     {1.0f - w, -VOLUMEN_HOJA_LADO}}};
    for (int32_t i = 0; i < numHojas; ++i) {
        std::unique_ptr<VolumenEspecial> v(new (std::nothrow) VolumenEspecial);
        std::unique_ptr<VolumenColision> volumen(new (std::nothrow) VolumenColision);
        if (v == nullptr || volumen == nullptr) return;
        if (volumen->SetPoligono(static_cast<float>(alto), 4, esquinas[i]) != 0) return;
        v->volumen = std::move(volumen);
        volumenesHoja[i] = std::move(v);
        AnadeVolumenEspecialMundo(volumenesHoja[i].get());
    }
    ColocaVolumenesHoja();
}

void ComporPuerta::ColocaVolumenesHoja()
{
    for (int32_t i = 0; i < 2; ++i) {
        if (volumenesHoja[i] == nullptr) continue;
        volumenesHoja[i]->posicion = pivotes[i];
        volumenesHoja[i]->angulo = static_cast<int32_t>(angulosHoja[i]);
    }
}

void ComporPuerta::QuitaVolumenesHoja()
{
    for (auto& v : volumenesHoja) {
        if (v == nullptr) continue;
        QuitaVolumenEspecialMundo(v.get());
        v.reset();
    }
}

// ---- Ticks -----------------------------------------------------------------------------------------

void ComporPuerta::SuenaPuerta(const char* codigo, float volumen) const
{
    if (dueno == nullptr) return;
    ReproduceSonidoNombrado(EmpaquetaCodigo(codigo), dueno->GetPosicion(), dueno->GetEscenario(), dueno->GetNombre(),
                            volumen);
}

void ComporPuerta::SaleDeEjecSiOciosa()
{
    // The alarm counts down in the door's tick: the door keeps ticking while it rings.
    if (dueno == nullptr || !usuarios.empty() || retenciones != 0 || alarmaSonando) return;
    if (estado != CERRADA) return;
    QuitaBichoListasMundo(dueno, LISTA_EJEC);
}

void ComporPuerta::EnvejeceUsuarios()
{
    if (usuarios.empty()) return;
    for (size_t i = 0; i < usuarios.size();) {
        if (usuarios[i].edad >= EDAD_MAXIMA_USUARIO) {
            if (NodoAnillo* nodo = datos.pasando.BuscaValor(usuarios[i].bicho)) datos.pasando.QuitaNodo(nodo);
            usuarios.erase(usuarios.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++usuarios[i++].edad;
        }
    }
    if (usuarios.empty() && dueno != nullptr) {
        QuitaBichoListasMundo(dueno, LISTA_VISI);
        SaleDeEjecSiOciosa();
    }
}

int32_t ComporPuerta::BuscaManipulador(Bicho** quien) const
{
    CLista<Bicho*>* zona = GetOcupantesZonaPresenciaMundo(idZona);
    if (zona == nullptr) return 0;
    int32_t hallado = 0;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(zona, true); !it.IsFinal() && hallado == 0; it.Avanza()) {
        Bicho* b = it.Actual();
        if (b == nullptr) continue;
        Bicho* objeto = nullptr;
        int32_t valor = 0;
        b->GetObjetoManipulado(objeto, valor);
        if (objeto == dueno && (valor == MANIPULA_ABRIR || valor == MANIPULA_PATADA)) {
            hallado = valor;
            if (quien != nullptr) *quien = b;
        }
    }
    it.Termina();
    return hallado;
}

bool ComporPuerta::ZonaVacia(int32_t id) const
{
    CLista<Bicho*>* zona = GetOcupantesZonaPresenciaMundo(id);
    return zona == nullptr || zona->IsVacia();
}

void ComporPuerta::Actualiza()
{
    if (!datos.derribada) {
        EnvejeceUsuarios();
        switch (estado) {
        case CERRADA: PasoCerrada(); break;
        case ABIERTA: PasoAbierta(); break;
        case GIRANDO: PasoGiro(); break;
        case FORZANDOSE: PasoForzado(); break;
        default: break;
        }
        if (pateadaAhora) {
            if (derriboPendiente) {
                DerribaAmbas();
            } else {
                Bicho* quien = nullptr;
                if (BuscaManipulador(&quien) != MANIPULA_PATADA) pateadaAhora = 0;
            }
        }
        if (IsHojasCreadas() && IsConHojas())
            for (int32_t i = 0; i < numHojas; ++i) hojas[i]->Actualiza();
    }
    if (alarmaSonando && ticksAlarma > 0 && --ticksAlarma == 0) {
        ParaAlarma();
        SaleDeEjecSiOciosa();
    }
}

void ComporPuerta::ParaAlarma()
{
    TerminaRuidoYSonido(ruidoAlarma, sonidoAlarma);
    ruidoAlarma = nullptr;
    sonidoAlarma = 0;
    alarmaSonando = 0;
}

void ComporPuerta::PasoCerrada()
{
    if (!animar || datos.abribleConSoplete || datos.candada || ZonaVacia(idZona)) return;
    Bicho* quien = nullptr;
    switch (BuscaManipulador(&quien)) {
    case MANIPULA_ABRIR:
        EmpiezaGiro(true);
        // The other side swings with this one; one already on the move is left to its swing.
        if (ComporPuerta* otra = GetEnlazada(); otra != nullptr && otra->estado == CERRADA) otra->EmpiezaGiro(true);
        break;
    case MANIPULA_PATADA:
        pateadaAhora = 1;
        if (Motor* m = quien->GetMotor()) m->DerribaPuerta();
        break;
    default: break;
    }
}

void ComporPuerta::PasoAbierta()
{
    ComporPuerta* otra = GetEnlazada();
    const bool cierra =
        ticksAbierta == 0 || (otra == nullptr ? ZonaVacia(idZona) : ZonaVacia(idZona) && ZonaVacia(otra->idZona));
    if (cierra) {
        EmpiezaGiro(false);
        if (otra != nullptr && otra->estado == ABIERTA) otra->EmpiezaGiro(false);
    }
    if (ticksAbierta != 0) --ticksAbierta;
}

void ComporPuerta::EmpiezaGiro(bool abrir)
{
    abriendo = abrir ? 1 : 0;
    estado = GIRANDO;
    ticksGiro = entornada ? TICKS_GIRO_ENTORNADA : TICKS_GIRO;
    if (dueno != nullptr) {
        AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
        SuenaPuerta(abrir ? SONIDO_ABRE : SONIDO_CIERRA,
                    IsEscenario2DMundo(dueno->GetEscenario()) ? VOLUMEN_2D : VOLUMEN_3D);
    }
    if (IsHojasCreadas() && IsConHojas())
        for (int32_t i = 0; i < numHojas; ++i) hojas[i]->SetVisibleEnVistas(0);
    if (abrir) ActivaMarcos(1);
}

void ComporPuerta::PasoGiro()
{
    if (!IsGiroPosible()) return;
    --ticksGiro;
    const uint32_t paso = abriendo ? PASO_HOJA : -PASO_HOJA;
    angulosHoja[0] += paso;
    angulosHoja[1] -= paso;
    ColocaHojas();
    ColocaVolumenesHoja();
    if (ticksGiro <= 0) AcabaGiro();
}

void ComporPuerta::AcabaGiro()
{
    if (IsHojasCreadas() && IsConHojas())
        for (int32_t i = 0; i < numHojas; ++i) hojas[i]->SetVisibleEnVistas(1);
    if (abriendo) {
        estado = ABIERTA;
        ticksAbierta = TICKS_ABIERTA;
        datos.cerrada = 0;
        return;
    }
    estado = CERRADA;
    datos.cerrada = 1;
    if (!entornada) ActivaMarcos(0);
    if (dueno != nullptr)
        SuenaPuerta(SONIDO_GOLPE, IsEscenario2DMundo(dueno->GetEscenario()) ? VOLUMEN_2D : VOLUMEN_3D);
    SaleDeEjecSiOciosa();
}

void ComporPuerta::Fuerza()
{
    if (dueno != nullptr) AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
    datos.cerradaConLlave = 0;
    datos.forzable = 0;
    entornada = 1;
    estado = FORZANDOSE;
    ticksGiro = TICKS_FORZADO;
    SuenaPuerta(SONIDO_ABRE, VOLUMEN_3D);
    if (IsHojasCreadas() && IsConHojas())
        for (int32_t i = 0; i < numHojas; ++i) hojas[i]->SetVisibleEnVistas(0);
    ActivaMarcos(1);
    if (datos.alarmaAlForzar && dueno != nullptr) {
        EmiteRuidoBichoYSonido(codigoAlarma, &ruidoAlarma, &sonidoAlarma, dueno->GetPosicion(), dueno->GetPoligono(),
                               dueno, 1.0f);
        alarmaSonando = 1;
    }
}

void ComporPuerta::PasoForzado()
{
    if (!IsGiroPosible()) return;
    --ticksGiro;
    angulosHoja[0] += PASO_HOJA;
    angulosHoja[1] -= PASO_HOJA;
    ColocaHojas();
    ColocaVolumenesHoja();
    if (ticksGiro > 0) return;
    estado = CERRADA;
    SaleDeEjecSiOciosa();
}

void ComporPuerta::Derriba()
{
    datos.derribada = 1;
    datos.cerrada = datos.abribleConSoplete = datos.candada = datos.forzable = datos.cerradaConLlave = 0;
    estado = DERRIBADA;
    if (!IsHojasCreadas() || !IsConHojas()) return;
    for (int32_t i = 0; i < numHojas; ++i) {
        hojas[i]->SetVisibleEnVistas(0);
        if (conMarco) hojas[i]->ActivaMarco(1);
    }
    angulosHoja[0] = anguloAbierta;
    angulosHoja[1] = anguloAbierta + ANGULO_180;
    ColocaHojas();
    ColocaVolumenesHoja();
    for (int32_t i = 0; i < numHojas; ++i) hojas[i]->SetVisibleEnVistas(1);
}

void ComporPuerta::DerribaAmbas()
{
    Derriba();
    if (ComporPuerta* otra = GetEnlazada()) otra->Derriba();
    pateadaAhora = derriboPendiente = 0;
    ReiniciaContadoresBuscadorPuerta();
}

// ---- Events ----------------------------------------------------------------------------------------

void ComporPuerta::ReglaReinicio() const
{
    const DatosPuerta* otro = datos.GetOtroLado();
    const auto retiene = [](const DatosPuerta& d) {
        return d.bloqueada != 0 || d.abribleConSoplete != 0 || d.candada != 0 || d.inutilizada != 0;
    };
    if (otro != nullptr && retiene(*otro)) return;
    if (!retiene(datos)) ReiniciaContadoresBuscadorPuerta();
}

void ComporPuerta::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_IMPACTO: {
        const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
        if (impacto == nullptr || impacto->descriptor == nullptr || impacto->descriptor->codigo != IMPACTO_EXPLOSION)
            break;
        Derriba();
        if (ComporPuerta* otra = GetEnlazada()) {
            otra->Derriba();
            if (Bicho* b = otra->GetDueno())
                GetServiciosAcciones().CreaEfectoExplosion(b->GetPosicion(), b->GetPoligono(), IMPACTO_EXPLOSION,
                                                           false);
        }
        ReiniciaContadoresBuscadorPuerta();
        break;
    }
    case EVENTO_DIRIGIDO: {
        auto* personaje = static_cast<Bicho*>(parametro);
        if (personaje == nullptr) break;
        if (usuarios.empty() && dueno != nullptr) AnadeBichoListasMundoEnCurso(dueno, LISTA_VISI);
        auto u = std::find_if(usuarios.begin(), usuarios.end(),
                              [&](const UsuarioPuerta& x) { return x.bicho == personaje; });
        if (u != usuarios.end()) {
            u->edad = 0;
        } else {
            usuarios.push_back({0, personaje});
            datos.pasando.Anade(personaje);
        }
        break;
    }
    case EVENTO_ENLAZA: datos.otroLado.Enlaza(static_cast<Bicho*>(parametro)); break;
    case EVENTO_SOPLETE:
        datos.abribleConSoplete = 0;
        if (DatosPuerta* otro = datos.GetOtroLado()) otro->abribleConSoplete = 0;
        if (indiceCambioMapa != -1 && dueno != nullptr) CambiaCambioMapaMundo(dueno->GetEscenario(), indiceCambioMapa);
        ReglaReinicio();
        break;
    case EVENTO_DERRIBO:
        if (pateadaAhora)
            derriboPendiente = 1;
        else
            DerribaAmbas();
        break;
    case EVENTO_FORZADA:
        if (!datos.cerradaConLlave || !datos.forzable) break;
        Fuerza();
        if (ComporPuerta* otra = GetEnlazada()) otra->Fuerza();
        ReiniciaContadoresBuscadorPuerta();
        break;
    case EVENTO_MANIPULADA:
        if (dueno != nullptr) AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
        ++retenciones;
        break;
    case EVENTO_SOLTADA:
        if (retenciones > 0) --retenciones;
        break;
    case EVENTO_CANDADO_CORTADO:
        datos.candada = 0;
        if (DatosPuerta* otro = datos.GetOtroLado()) otro->candada = 0;
        ReglaReinicio();
        break;
    default: break;
    }
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t ComporPuerta::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValores(d, f, &conMarco, &pateadaAhora, &derriboPendiente, &animar, &radioCharco) != 0 ||
        GrabaVector(d, posCharco, f) != 0 || GrabaCargaValores(d, f, &estado, &idZona, &ticksGiro, &enInterior) != 0 ||
        GrabaCargaBytes(f, d, ficheroHoja, sizeof ficheroHoja) != 0 ||
        GrabaCargaBytes(f, d, ficheroHojaDoble, sizeof ficheroHojaDoble) != 0 ||
        GrabaCargaBytes(f, d, cambioMapa, sizeof cambioMapa) != 0 ||
        GrabaCargaValores(d, f, &indiceCambioMapa, &angulosHoja[0], &angulosHoja[1], &anguloAbierta, &ancho, &alto,
                          &grosor) != 0)
        return 1;
    for (Vector3D& v : pivotes)
        if (GrabaVector(d, v, f) != 0) return 1;
    for (Vector3D& v : marco)
        if (GrabaVector(d, v, f) != 0) return 1;
    // The alarm's sound handle is not kept: a loaded door that rings starts its sound again.
    int32_t sonido = 0;
    if (GrabaCargaValores(d, f, &doble, &entornada, &abriendo, &alarmaSonando, &codigoAlarma, &ticksAlarma, &sonido,
                          &alturaZonaSel, &ticksAbierta, &numHojas) != 0)
        return 1;
    if (d == CARGA) {
        const auto terminado = [](const char* t, size_t n) { return std::memchr(t, 0, n) != nullptr; };
        if (!terminado(ficheroHoja, sizeof ficheroHoja) || !terminado(ficheroHojaDoble, sizeof ficheroHojaDoble) ||
            !terminado(cambioMapa, sizeof cambioMapa))
            return 1;
        if (estado < CERRADA || estado > DERRIBADA || numHojas < 1 || numHojas > 2 || ticksGiro < 0 ||
            ticksAbierta < 0 || ticksAlarma < 0)
            return 1;
    }
    DatosPuerta& p = datos;
    if (GrabaCargaValores(d, f, &p.salidaDada, &p.flagsPuerta) != 0 ||
        GrabaCargaPunteroPoligono(d, &p.poligonoSalida, f) != 0 || GrabaVector(d, p.posicionSalida, f) != 0 ||
        GrabaCargaValores(d, f, &p.escenarioSalida, &p.anguloSalida, &p.bloqueada, &p.abribleConSoplete, &p.candada,
                          &p.cerrada, &p.cerradaConLlave, &p.forzable, &p.soloAgachado, &p.soloCanijos, &p.inutilizada,
                          &p.modoAlEntrar, &p.tipoPuerta, &p.animAntesEntrar, &p.animDespuesEntrar, &p.mejorAnguloDado,
                          &p.transparente, &p.derribada, &p.derribable, &p.ocultaAlBuscador, &p.alarmaAlForzar,
                          &p.mejorAnguloForzado, &p.mejorAngulo) != 0)
        return 1;
    if (d == CARGA && (p.escenarioSalida < -1 || p.modoAlEntrar < 0 || p.modoAlEntrar > 4 || p.tipoPuerta < PUERTA ||
                       p.tipoPuerta > PUERTA_ESCALA || p.animAntesEntrar < 0 || p.animAntesEntrar > 2 ||
                       p.animDespuesEntrar < 0 || p.animDespuesEntrar > 1))
        return 1;
    if (GrabaCargaReferenciaBicho(d, &p.otroLado, f) != 0 || GrabaCargaPunteroBicho(d, &p.propio, f) != 0 ||
        GrabaListaBichos(d, p.pasando, f) != 0 || GrabaAcceso(d, p.accesoDelante, f) != 0 ||
        GrabaAcceso(d, p.accesoDetras, f) != 0)
        return 1;
    int32_t n = static_cast<int32_t>(usuarios.size());
    if (GrabaCargaValores(d, f, &n) != 0 || n < 0) return 1;
    if (d == CARGA) {
        if (static_cast<uint64_t>(n) > f->GetRestantes()) return 1;
        usuarios.assign(static_cast<size_t>(n), UsuarioPuerta{});
    }
    for (UsuarioPuerta& u : usuarios)
        if (GrabaCargaValores(d, f, &u.edad) != 0 || GrabaCargaPunteroBicho(d, &u.bicho, f) != 0) return 1;
    if (GrabaBichos(d, reservados, f) != 0 || GrabaCargaPunteroBicho(d, &reservado, f) != 0 ||
        GrabaCargaIndiceRuido(d, &ruidoAlarma, f) != 0 || GrabaCargaValores(d, f, &retenciones) != 0)
        return 1;
    if (IsConHojas()) {
        const int32_t cuantas = doble && ficheroHojaDoble[0] != '\0' ? 2 : 1;
        for (int32_t i = 0; i < cuantas; ++i) {
            if (d == CARGA) {
                hojas[i].reset(new (std::nothrow) InstanciaGrafica);
                if (hojas[i] == nullptr) return 1;
            }
            InstanciaGrafica vacia;
            InstanciaGrafica& h = hojas[i] != nullptr ? *hojas[i] : vacia;
            if (h.GrabaCargaCampos(d, f) != 0 || h.Serializa(d, f) != 0) return 1;
        }
    }
    if (GrabaCargaValores(d, f, &seleccionDada, &alturaSel, &anchuraSel, &despAtras, &despAltura) != 0) return 1;
    if (d == CARGA) {
        sonidoAlarma = 0;
        if (alarmaSonando && dueno != nullptr)
            sonidoAlarma = static_cast<int32_t>(ReproduceSonidoNombrado(
                codigoAlarma, dueno->GetPosicion(), dueno->GetEscenario(), dueno->GetNombre(), 1.0f));
    }
    return 0;
}
