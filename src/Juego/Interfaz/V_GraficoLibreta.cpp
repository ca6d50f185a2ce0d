#include "Juego/Interfaz/V_GraficoLibreta.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Interfaz/ControlTerminal.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/NodoDatos.h"
#include "utils/EventoInput.h"

namespace {

// The notebook colour kinds of the creatures.
enum : int32_t {
    COLOR_INDEFINIDO = 0,
    COLOR_ALIADO = 1,
    COLOR_ALEMAN = 2,
    COLOR_ALEMAN_INUTIL = 3,
    COLOR_ALEMAN_ATONTADO = 4,
    COLOR_ANIMAL = 5,
    COLOR_OBJETO = 6,
    COLOR_DEPENDE_BANDO = 8
};

// The world extent framed around an interior's place on the map.
constexpr float EXTENSION_INTERIOR = 640.0f;
// The ring round the dot of a creature deeper than a direct child of the exterior.
constexpr int32_t RADIO_ANILLO = 4;

// The floor under a dragged point is looked for from this height down.
constexpr float TECHO_SUELO = 100000.0f;

void Copia(uint8_t rgb[3], uint8_t r, uint8_t g, uint8_t b)
{
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

}  // namespace

V_GraficoLibreta::V_GraficoLibreta(std::function<GestorVisores*()> v) : visores(std::move(v)) {}

V_GraficoLibreta::~V_GraficoLibreta() { Libera(); }

void V_GraficoLibreta::Libera()
{
    fondo = mapa = nullptr;
    mapaGirado.reset();
    ultimoCuadrante = -1;
    pulsado = false;
}

int32_t V_GraficoLibreta::Lee(ControlTerminal& e, const NodoDatos& bloque, const AjustesLibreta& ajustes)
{
    Libera();
    if (IsCreada()) Destruye();
    elemento = &e;
    flags = 0;
    const int32_t cero[2] = {0, 0};
    proyeccion.Inicializa(ajustes.mundoX, ajustes.p0, ajustes.p1, 0, cero);
    escenarioExterior = g_Mundo != nullptr ? g_Mundo->GetNumEscenario("EXTERIOR") : -1;
    desplazamiento[0] = desplazamiento[1] = tamanoMapa[0] = tamanoMapa[1] = 0;

    EntornoTerminal* entorno = e.GetEntorno();
    const char* nombre = ajustes.imagen != nullptr ? ajustes.imagen : "";
    if (entorno != nullptr && nombre[0] != '\0') {
        fondo = entorno->BuscaImagen(nombre);
        char nombreMapa[160];
        if (std::snprintf(nombreMapa, sizeof nombreMapa, "%sMapa", nombre) < int32_t(sizeof nombreMapa))
            mapa = entorno->BuscaImagen(nombreMapa);
    }
    if (mapa != nullptr) {
        tamanoMapa[0] = mapa->GetAncho();
        tamanoMapa[1] = mapa->GetAlto();
        desplazamiento[0] = ajustes.offsetX;
        desplazamiento[1] = ajustes.offsetY;
        const int32_t centro[2] = {tamanoMapa[0] / 2, tamanoMapa[1] / 2};
        const bool valida = proyeccion.Inicializa(ajustes.mundoX, ajustes.p0, ajustes.p1, 0, centro);
        // Only a square map of palette indices turns; a refused projection shows no map either.
        if (valida && tamanoMapa[0] == tamanoMapa[1] && tamanoMapa[0] > 0 && mapa->BytesPixel() == 1) {
            auto girado = std::make_unique<GEImagenBitmap>();
            if (girado->Crea(tamanoMapa[0], tamanoMapa[1], 8) == 0) {
                girado->paleta = mapa->paleta;
                mapaGirado = std::move(girado);
                GiraMapa(0);
            }
        }
    }
    if (fondo != nullptr) {
        const int32_t peso = bloque.GetInt("PESO", 0);
        if (Crea(e, peso, -fondo->GetAncho(), Y_VENTANA, fondo->GetAncho(), fondo->GetAlto(), false, false, true) == 0)
            return 0;
    }
    mapaGirado.reset();
    if (IsCreada()) Destruye();
    return 1;
}

int32_t V_GraficoLibreta::GetAnchoDefecto() { return fondo != nullptr ? fondo->GetAncho() : 0; }
int32_t V_GraficoLibreta::GetAltoDefecto() { return fondo != nullptr ? fondo->GetAlto() : 0; }

bool V_GraficoLibreta::IsEnMapa(int32_t x, int32_t y) const
{
    return x >= desplazamiento[0] && y >= desplazamiento[1] && x < desplazamiento[0] + tamanoMapa[0] &&
           y < desplazamiento[1] + tamanoMapa[1];
}

bool V_GraficoLibreta::ContienePuntoImagen(int32_t x, int32_t y) { return ImagenContiene(fondo, x, y); }

bool V_GraficoLibreta::ContienePunto(int32_t x, int32_t y)
{
    if (flags & AREA_RECTANGULAR) return V_GraficoControl::ContienePunto(x, y);
    return ContienePuntoImagen(x - rect.x, y - rect.y) || IsEnMapa(x - rect.x, y - rect.y);
}

int32_t V_GraficoLibreta::GetCuadranteExterior(uint32_t& giro) const
{
    giro = 0;
    GestorVisores* gestor = visores ? visores() : nullptr;
    V_Visor* principal = gestor != nullptr ? gestor->GetVisor(0) : nullptr;
    if (principal == nullptr || escenarioExterior < 0) return -1;
    if (principal->GetNumEscenario() == escenarioExterior) {
        giro = principal->GetAnguloGiro();
    } else {
        V_Visor::RegistroEscenario registro;
        if (!principal->GetRegistroEscenario(escenarioExterior, registro) || registro.giro == FLT_MAX) return -1;
        giro = uint32_t(int64_t(double(registro.giro) * 4294967296.0 / 360.0));
    }
    // The nearest quarter turn.
    return int32_t(((giro + 0x20000000u) >> 30) & 3u);
}

void V_GraficoLibreta::GiraMapa(int32_t cuadrante)
{
    if (mapaGirado == nullptr || mapa == nullptr) return;
    const int32_t lado = tamanoMapa[0];
    std::vector<uint8_t> fila(size_t(lado), 0);
    const int32_t vueltas = cuadrante >= 0 && cuadrante <= 3 ? cuadrante : 0;
    uint8_t* destino = mapaGirado->GetDatos();
    const uint32_t* filas = mapaGirado->GetTablaFilas();
    for (int32_t y = 0; y < lado; ++y) {
        // A bitmap's rows are its pixels; other pictures decode theirs.
        if (mapa->GetTipo() == GEImagen::TIPO_BITMAP)
            std::memcpy(fila.data(), mapa->Fila(y), size_t(lado));
        else
            mapa->LeeFila(fila.data(), y, 0, lado);
        for (int32_t x = 0; x < lado; ++x) {
            // A clockwise quarter turn takes (x, y) to (lado - 1 - y, x).
            int32_t tx = x, ty = y;
            for (int32_t q = 0; q < vueltas; ++q) {
                const int32_t nx = lado - 1 - ty;
                ty = tx;
                tx = nx;
            }
            destino[filas[ty] + uint32_t(tx)] = fila[size_t(x)];
        }
    }
}

bool V_GraficoLibreta::ColorPunto(int32_t tipo, int32_t bando, bool flashObjetos, int32_t nivelGris, uint8_t rgb[3])
{
    switch (tipo) {
    case COLOR_ALIADO: Copia(rgb, 0, 0, 255); return true;
    case COLOR_ALEMAN:
    case COLOR_ALEMAN_ATONTADO: Copia(rgb, 255, 0, 0); return true;
    case COLOR_ALEMAN_INUTIL: Copia(rgb, 100, 0, 0); return true;
    case COLOR_ANIMAL: Copia(rgb, 242, 232, 65); return true;
    case COLOR_OBJETO: Copia(rgb, 105, 206, 107); return true;
    case COLOR_LIBRETA_PARPADEO:
        if (!flashObjetos) return false;
        Copia(rgb, uint8_t(nivelGris), uint8_t(nivelGris), uint8_t(nivelGris));
        return true;
    case COLOR_DEPENDE_BANDO:
        if (bando == BANDO_ALIADO)
            Copia(rgb, 0, 0, 255);
        else if (bando == BANDO_ALEMAN)
            Copia(rgb, 255, 0, 0);
        else if (bando == BANDO_NEUTRAL)
            Copia(rgb, 105, 206, 107);
        else
            return false;
        return true;
    default: return false;
    }
}

void V_GraficoLibreta::PintaMarcoVista(GELienzo& lienzo, const int32_t base[2])
{
    GestorVisores* gestor = visores ? visores() : nullptr;
    V_Visor* activo = gestor != nullptr ? gestor->GetVisorActivo() : nullptr;
    if (activo == nullptr || escenarioExterior < 0) return;
    const bool enExterior = activo->GetNumEscenario() == escenarioExterior;
    float punto[3], extension[3] = {EXTENSION_INTERIOR, EXTENSION_INTERIOR, 0.0f};
    if (enExterior) {
        gestor->GetPosicionVistaActiva(punto, extension);
    } else {
        // An interior is framed around the place its scenario gives on the map; one without a
        // place has no frame.
        const PuntoCamara* camara = PuntoCamaraDe(activo->GetNumEscenario());
        if (camara == nullptr) return;
        const Vector3D p = camara->GetPosicionPropia();
        punto[0] = p.x;
        punto[1] = p.y;
        punto[2] = p.z;
    }
    int32_t centro[2], tamano[2];
    proyeccion.MundoAMapa(Vector3D{punto[0], punto[1], punto[2]}, centro);
    proyeccion.EscalaAMapa(extension[0], extension[1], tamano);
    tamano[0] = std::abs(tamano[0]);
    tamano[1] = std::abs(tamano[1]);
    const GERect marco{base[0] + centro[0] - tamano[0] / 2, base[1] + centro[1] - tamano[1] / 2, tamano[0], tamano[1]};
    lienzo.PintaMarco(marco, lienzo.GetColor(0, 0, 255), 1);
    if (!enExterior) {
        // A white outline inside the blue one tells an interior's frame from the exterior's.
        const GERect blanco{marco.x - 1, marco.y + 1, marco.ancho + 2, marco.alto - 2};
        lienzo.PintaMarco(blanco, lienzo.GetColor(255, 255, 255), 1);
    }
}

const PuntoCamara* V_GraficoLibreta::PuntoCamaraDe(int32_t escenario) const
{
    const Escenario* e = EscenarioDe(escenario);
    return e != nullptr && e->puntoCamara.IsDefinido() ? &e->puntoCamara : nullptr;
}

const Escenario* V_GraficoLibreta::EscenarioDe(int32_t escenario)
{
    if (g_Mundo == nullptr || !g_Mundo->Gestores().GetEscenarios()) return nullptr;
    return g_Mundo->Gestores().GetEscenarios()->GetEscenario(escenario);
}

void V_GraficoLibreta::PintaAnillo(GELienzo& lienzo, int32_t cx, int32_t cy, uint32_t color)
{
    // Midpoint circle: one pixel per step in each of the eight octants.
    int32_t x = RADIO_ANILLO, y = 0, error = 1 - RADIO_ANILLO;
    while (x >= y) {
        const int32_t puntos[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& p : puntos) lienzo.PintaPunto(cx + p[0], cy + p[1], color, 1);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void V_GraficoLibreta::PintaPuntos(GELienzo& lienzo, const int32_t base[2])
{
    if (g_Mundo == nullptr || escenarioExterior < 0) return;
    const ConsultasMision* mision = GetConsultasMision();
    const bool flash = mision != nullptr && (mision->GetPeticionesMision() & PETICION_RESALTE_OBJETOS) != 0;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&g_Mundo->Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
        const Bicho* b = it.Actual();
        if (b == nullptr || !b->EnLibreta()) continue;
        Vector3D posicion = b->GetPosicion();
        bool anillo = false;
        if (b->GetEscenario() != escenarioExterior) {
            // Indoors a creature stands at its scenario's place on the map, when it has one: an
            // ally anywhere, others only in a direct child of the exterior; deeper ones ringed.
            const PuntoCamara* camara = PuntoCamaraDe(b->GetEscenario());
            if (camara == nullptr) continue;
            const bool hijo = EscenarioDe(b->GetEscenario())->padre == escenarioExterior;
            if (!hijo && b->GetBandoActual() != BANDO_ALIADO) continue;
            posicion = camara->GetPosicion(b);
            anillo = !hijo;
        }
        uint8_t rgb[3];
        if (!ColorPunto(b->GetColorPuntoLibreta(), b->GetBandoActual(), flash, gris, rgb)) continue;
        int32_t p[2];
        proyeccion.MundoAMapa(posicion, p);
        const uint32_t color = lienzo.GetColor(rgb[0], rgb[1], rgb[2]);
        lienzo.PintaMarco(GERect{base[0] + p[0], base[1] + p[1], 2, 2}, color, 1);
        if (anillo) PintaAnillo(lienzo, base[0] + p[0] + 1, base[1] + p[1] + 1, color);
    }
    it.Termina();
}

void V_GraficoLibreta::Pinta(GELienzo& lienzo)
{
    if (!IsTerminalVisible()) return;
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    PintaImagen(propio, origen, fondo, 0, nullptr);
    if (mapaGirado != nullptr) {
        uint32_t giro = 0;
        const int32_t cuadrante = GetCuadranteExterior(giro);
        if (cuadrante >= 0 && cuadrante <= 4 && cuadrante != ultimoCuadrante) {
            proyeccion.SetAngulo(giro);
            GiraMapa(cuadrante);
            ultimoCuadrante = cuadrante;
        }
        propio.PintaImagen(origen[0] + desplazamiento[0], origen[1] + desplazamiento[1], mapaGirado.get(), 0,
                           mapaGirado->paleta, 1, 32);
    }
    const int32_t base[2] = {origen[0] + desplazamiento[0], origen[1] + desplazamiento[1]};
    if (proyeccion.IsValida()) {
        PintaMarcoVista(propio, base);
        PintaPuntos(propio, base);
    }
    gris = (gris + PASO_GRIS) % 256;
    V_Ventana::Pinta(lienzo);
}

void V_GraficoLibreta::ProcesaRaton(int32_t manejado, const EventoInput& evento)
{
    V_GraficoControl::ProcesaRaton(manejado, evento);
    const int32_t x = evento.param1 - rect.x, y = evento.param2 - rect.y;
    switch (evento.tipo) {
    case EVT_RATON_MOVIDO:
        if (pulsado && !manejado && IsEnMapa(x, y)) MueveCamara(x, y);
        break;
    case EVT_IZQUIERDO_PULSADO: {
        GestorVisores* gestor = visores ? visores() : nullptr;
        V_Visor* activo = gestor != nullptr ? gestor->GetVisorActivo() : nullptr;
        const bool exterior =
            activo != nullptr && escenarioExterior >= 0 && activo->GetNumEscenario() == escenarioExterior;
        if (!manejado && exterior && IsEnMapa(x, y)) {
            pulsado = true;
            MueveCamara(x, y);
        }
        break;
    }
    case EVT_DERECHO_PULSADO:
    case EVT_IZQUIERDO_SOLTADO: pulsado = false; break;
    default: break;
    }
}

void V_GraficoLibreta::MueveCamara(int32_t x, int32_t y)
{
    GestorVisores* gestor = visores ? visores() : nullptr;
    V_Visor* activo = gestor != nullptr ? gestor->GetVisorActivo() : nullptr;
    if (activo == nullptr || !proyeccion.IsValida()) return;
    Vector3D punto = proyeccion.MapaAMundo(x - desplazamiento[0], y - desplazamiento[1]);
    GeometriaEscenario* geometria = g_Mundo != nullptr ? g_Mundo->GetGeometriaEscenario(escenarioExterior) : nullptr;
    if (const PoligonoMapa* suelo =
            geometria != nullptr ? geometria->GetPoligonoBajoPunto(punto.x, punto.y, TECHO_SUELO) : nullptr)
        punto.z = suelo->GetAlturaEn(punto.x, punto.y);
    if (activo->GetNumEscenario() != escenarioExterior) activo->SetEscenarioNumero(escenarioExterior);
    const float p[3] = {punto.x, punto.y, punto.z};
    activo->CentraEnPunto(p);
}
