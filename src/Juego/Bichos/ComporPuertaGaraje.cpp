#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/CamposCompor.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/GarajesMundoEnCurso.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/PuertasMundoEnCurso.h"
#include "Juego/Bichos/SectoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/SueloMundo.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

constexpr uint32_t CUARTO_VUELTA = 0x40000000u;
constexpr int32_t UNO_FIJO = 0x10000;  // 1 in 16.16 fixed
constexpr int32_t MAX_RUN = 255;
constexpr int32_t OPCIONES_OBJETO = 1;  // the sprite's drawing mode: solid

uint32_t AnguloHacia(const Vector3D& desde, const Vector3D& hasta)
{
    const double grados = std::atan2(hasta.y - desde.y, hasta.x - desde.x) * 180.0 / M_PI;
    return static_cast<uint32_t>(static_cast<int64_t>(std::llround(grados / GRADOS_POR_UNIDAD)));
}

// A line read as a start x and a slope per row, both 16.16 fixed; a line whose two rows are
// equal is vertical.
void Linea(const NodoDatos& n, const char* ini, const char* fin, const char* filaIni, const char* filaFin, int32_t i,
           int32_t& x, int32_t& pendiente)
{
    char clave[24];
    const auto entero = [&](const char* formato) {
        std::snprintf(clave, sizeof clave, formato, i);
        return n.GetInt(clave, 0);
    };
    const int64_t x0 = entero(ini), x1 = entero(fin), y0 = entero(filaIni), y1 = entero(filaFin);
    x = static_cast<int32_t>(x0 * UNO_FIJO);
    pendiente = y1 == y0 ? 0 : static_cast<int32_t>((x1 - x0) * UNO_FIJO / (y1 - y0));
}

// The run kinds of a row in their fixed cycle: transparent, translucent, opaque, translucent.
enum ClasePixel : int32_t { TRANSPARENTE = 0, TRANSLUCIDO = 1, OPACO = 2 };

bool Admite(int32_t tipo, int32_t clase) { return clase == TRANSLUCIDO ? (tipo == 1 || tipo == 3) : tipo == clase; }

// One row's runs appended to `salida`.
void CodificaFila(const uint8_t* indices, const uint8_t* clases, int32_t ancho, std::vector<uint8_t>& salida)
{
    int32_t tipo = 0;
    size_t cabecera = salida.size();
    salida.push_back(0);
    const auto siguiente = [&] {
        tipo = (tipo + 1) & 3;
        cabecera = salida.size();
        salida.push_back(0);
    };
    for (int32_t x = 0; x < ancho; ++x) {
        const int32_t clase = clases[x];
        if (!Admite(tipo, clase) || salida[cabecera] == MAX_RUN) {
            siguiente();
            while (!Admite(tipo, clase)) siguiente();
        }
        ++salida[cabecera];
        if (tipo != 0) salida.push_back(indices[x]);
    }
}

}  // namespace

// ---- Life ------------------------------------------------------------------------------------------

ComporPuertaGaraje::ComporPuertaGaraje() = default;

ComporPuertaGaraje::~ComporPuertaGaraje()
{
    QuitaGraficos();
    DestruyeBase();
}

uint8_t ComporPuertaGaraje::Libera()
{
    if (inicializado) QuitaGraficos();
    return Compor::Libera();
}

void ComporPuertaGaraje::QuitaGraficos()
{
    libreriaGrafica = nullptr;
    for (int32_t i = 0; i < NUM_SPRITES; ++i) {
        origenes[i] = nullptr;
        compuestos[i].reset();
    }
    vistas.Libera();
    if (objeto != nullptr) objeto->Destruye();
    objeto.reset();
}

const GEImagen* ComporPuertaGaraje::GetSpriteVista(int32_t i) const
{
    return i >= 0 ? vistas.Get(uint32_t(i)) : nullptr;
}

const GEImagenRLE* ComporPuertaGaraje::GetSpriteCompuesto(int32_t i) const
{
    return i >= 0 && i < NUM_SPRITES ? compuestos[i].get() : nullptr;
}

// ---- Configuration ---------------------------------------------------------------------------------

int32_t ComporPuertaGaraje::Inicializa(const NodoDatos* nodo)
{
    Libera();
    LimpiaCampos();
    const int32_t base = Compor::Inicializa(nodo);
    if (base != 0) return base;
    if (nodo == nullptr) return 0;
    const NodoDatos& n = *nodo;
    const auto rechaza = [&](const char* motivo) {
        plataforma::SalidaDepuracion(motivo);
        LimpiaCampos();
        Compor::Libera();
        return 1;
    };
    n.GetCadena("GRL", libreria, sizeof libreria, "");
    for (int32_t i = 0; i < NUM_SPRITES; ++i) {
        SpriteGaraje& s = sprites[i];
        char clave[24];
        std::snprintf(clave, sizeof clave, "BITMAP%d", i);
        n.GetCadena(clave, s.nombre, sizeof s.nombre, "");
        std::snprintf(clave, sizeof clave, "VISTABITMAP%d", i);
        s.vista = n.GetInt(clave, -1);
        if (s.nombre[0] == '\0' || s.vista == -1) continue;
        // A sprite goes into one of the graphic's four view slots.
        if (s.vista < 0 || s.vista >= NUM_VISTAS)
            return rechaza("ComporPuertaGaraje: \"VISTABITMAP\" must name a view slot from 0 to 3\n");
        s.presente = 1;
        Linea(n, "XCLIPINI%d", "XCLIPEND%d", "YCLIPINI%d", "YCLIPEND%d", i, s.clipX, s.clipPendiente);
        Linea(n, "XALIASINI%d", "XALIASEND%d", "YALIASINI%d", "YALIASEND%d", i, s.aliasX, s.aliasPendiente);
        std::snprintf(clave, sizeof clave, "YALIASINI%d", i);
        s.aliasFila = n.GetInt(clave, 0);
    }
    desplazamientoMinimo = n.GetInt("DESP_MIN_Y", 0);
    desplazamientoMaximo = n.GetInt("DESP_MAX_Y", 0);
    if (const NodoDatos* pos = n.GetHijo("POS")) {
        char nombre[64] = {};
        pos->GetCadena("ESC", nombre, sizeof nombre, "");
        escenario = GetNumEscenarioMundo(nombre);
    }
    volumenInicio = LeeVectorNodo(n, "VOL_POSINI");
    volumenFin = LeeVectorNodo(n, "VOL_POSEND");
    anguloVolumen = AnguloHacia(volumenInicio, volumenFin) - CUARTO_VUELTA;
    largoVolumen = std::hypot(volumenFin.x - volumenInicio.x, volumenFin.y - volumenInicio.y);
    alturaVolumen = n.GetFloat("VOL_ALTURA", 0.0f);
    grosorVolumen = n.GetFloat("VOL_GROSOR", 5.0f);
    // Each transfer sector list names the scenario its points lie in.
    for (int32_t lista = 0; lista < 2; ++lista) {
        char clave[32], nombre[64] = {};
        std::snprintf(clave, sizeof clave, "SECTORES_AUTOTRANSFER%d", lista);
        const bool hayLista = n.GetHijo(clave) != nullptr;
        std::snprintf(clave, sizeof clave, "ESCENARIO%d", lista);
        n.GetCadena(clave, nombre, sizeof nombre, "");
        if (hayLista && nombre[0] == '\0')
            return rechaza("ComporPuertaGaraje: a transfer sector list needs its \"ESCENARIO\" scenario\n");
    }
    if (CreaGraficos() != 0) return rechaza("ComporPuertaGaraje: its graphic library or sprites are missing\n");
    LeeSectores(n, 0);
    LeeSectores(n, 1);
    if (n.GetBool("EMPIEZA_BAJADA", false)) {
        movimiento = ABAJO;
        desplazamiento = desplazamientoMinimo;
        abierta = 0;
    } else {
        movimiento = ARRIBA;
        desplazamiento = desplazamientoMaximo;
        abierta = 1;
    }
    return 0;
}

// "SECTORES_AUTOTRANSFER<n>": points in the scenario "ESCENARIO<n>", each giving the floor polygon
// under it; none when that scenario has no geometry.
void ComporPuertaGaraje::LeeSectores(const NodoDatos& n, int32_t lista)
{
    char clave[32];
    std::snprintf(clave, sizeof clave, "SECTORES_AUTOTRANSFER%d", lista);
    const NodoDatos* puntos = n.GetHijo(clave);
    if (puntos == nullptr) return;
    std::snprintf(clave, sizeof clave, "ESCENARIO%d", lista);
    char nombre[64] = {};
    n.GetCadena(clave, nombre, sizeof nombre, "");
    const GeometriaEscenario* g = GetGeometriaEscenarioPorNombreMundo(nombre);
    if (g == nullptr) return;
    for (int32_t i = 0; i < puntos->GetNumHijos() && poligonosPaso.size() < size_t(MAX_SECTORES); ++i) {
        const NodoDatos* h = puntos->GetHijoIndice(i);
        if (h == nullptr) continue;
        float p[3] = {};
        h->ComoVector3(p);
        if (PoligonoMapa* poligono = g->GetPoligonoBajoPunto(p[0], p[1], p[2])) poligonosPaso.push_back(poligono);
    }
}

// ---- Graphics --------------------------------------------------------------------------------------

int32_t ComporPuertaGaraje::CreaGraficos()
{
    QuitaGraficos();
    GELibreriaGrafica* l = GetLibreriaGraficaMundo(libreria);
    if (l == nullptr || GetEscenarioGrafico(escenario) == nullptr) return 1;
    for (int32_t i = 0; i < NUM_SPRITES; ++i) {
        if (!sprites[i].presente) continue;
        const GEImagen* origen = l->BuscaImagen(sprites[i].nombre);
        std::unique_ptr<GEImagenRLE> compuesto(new (std::nothrow) GEImagenRLE);
        if (origen == nullptr || compuesto == nullptr) {
            QuitaGraficos();
            return 1;
        }
        origenes[i] = origen;
        compuestos[i] = std::move(compuesto);
    }
    // The drawing-order outline runs across the door's thickness and along its length.
    const Punto2D contorno[4] = {
        {0.0f, 0.0f}, {grosorVolumen, 0.0f}, {grosorVolumen, largoVolumen}, {0.0f, largoVolumen}};
    objeto.reset(new (std::nothrow) ObjetoMundo);
    if (objeto == nullptr || vistas.Crea(NUM_VISTAS) != 0 ||
        objeto->CreaSinConjunto(escenario, 4, contorno, alturaVolumen, OPCIONES_OBJETO) != 0) {
        QuitaGraficos();
        return 1;
    }
    objeto->SetPosicion(volumenInicio, escenario);
    objeto->SetAngulo(int32_t(anguloVolumen));
    objeto->SetFrameDirecto(&vistas);
    libreriaGrafica = l;
    return 0;
}

int32_t ComporPuertaGaraje::Compone(const GEImagen& origen, const SpriteGaraje& s, int32_t desplazamiento,
                                    GEPaleta* paleta, GEImagenRLE& destino)
{
    const int32_t ancho = origen.GetAncho(), alto = origen.GetAlto();
    if (ancho <= 0 || alto <= 0) {
        destino.Libera();
        return 1;
    }
    const size_t w = static_cast<size_t>(ancho);
    std::vector<uint8_t> indices(w), clases(w);
    std::vector<uint32_t> tabla(static_cast<size_t>(alto));
    std::vector<uint8_t> runs;
    int64_t clip = s.clipX;
    bool recorta = s.clipX != 0 || s.clipPendiente != 0;
    int64_t alias = s.aliasX;
    for (int32_t i = 0; i < alto; ++i) {
        const int64_t fila = int64_t(desplazamiento) + i;
        const bool dentro = fila >= 0 && fila < alto;
        if (dentro) origen.LeeFila(indices.data(), int32_t(fila), 0, ancho);
        const int64_t cx = clip >> 16;
        if (recorta && (cx < 0 || cx >= ancho)) recorta = false;
        const bool conAlias = i >= s.aliasFila;
        const int64_t ax = alias >> 16;
        for (int32_t x = 0; x < ancho; ++x) {
            int32_t clase = OPACO;
            if (!dentro || origen.IsTransparente(x, int32_t(fila)) ||
                (recorta && (s.clipPendiente < 0 ? x < cx : x >= cx)))
                clase = TRANSPARENTE;
            else if (conAlias && (s.aliasPendiente < 0 ? x >= ax : x < ax))
                clase = TRANSLUCIDO;
            clases[size_t(x)] = uint8_t(clase);
        }
        tabla[size_t(i)] = uint32_t(runs.size());
        CodificaFila(indices.data(), clases.data(), ancho, runs);
        if (recorta) clip += s.clipPendiente;
        if (conAlias) alias += s.aliasPendiente;
    }
    const int32_t n = int32_t(runs.size());
    if (destino.ReutilizaRLE(ancho, alto, n) != 0 && destino.CreaRLEDirectorio(ancho, alto, n) != 0) return 1;
    std::memcpy(destino.GetBloque(), tabla.data(), tabla.size() * sizeof(uint32_t));
    std::memcpy(destino.GetDatos(), runs.data(), runs.size());
    destino.hotX = origen.hotX;
    destino.hotY = origen.hotY;
    destino.paleta = paleta != nullptr ? paleta : origen.paleta;
    return destino.ValidaRLE();
}

void ComporPuertaGaraje::ComponeSprite(int32_t i)
{
    SpriteGaraje& s = sprites[i];
    GEImagenRLE* compuesto = compuestos[i].get();
    if (!s.presente || origenes[i] == nullptr || compuesto == nullptr) return;
    if (s.ultimoDesplazamiento != desplazamiento) {
        GEPaleta* paleta = libreriaGrafica->GetPaleta(IsPaletaAlternativaEscenarioMundo(escenario) ? 1 : 0);
        if (Compone(*origenes[i], s, desplazamiento, paleta, *compuesto) != 0) return;
        s.ultimoDesplazamiento = desplazamiento;
    }
    vistas.Set(uint32_t(s.vista), compuesto);
}

// ---- Ticks and events ------------------------------------------------------------------------------

void ComporPuertaGaraje::Actualiza()
{
    if (movimiento == SUBIENDO) {
        if (++desplazamiento >= desplazamientoMaximo) movimiento = ARRIBA;
    } else if (movimiento == BAJANDO) {
        if (--desplazamiento <= desplazamientoMinimo) movimiento = ABAJO;
    }
    const int32_t umbral = GetUmbral();
    if (desplazamiento < umbral && abierta) {
        abierta = 0;
        ActualizaSectores();
    } else if (desplazamiento > umbral && !abierta) {
        abierta = 1;
        ActualizaSectores();
    }
    if (IsConGraficos())
        for (int32_t i = 0; i < NUM_SPRITES; ++i) ComponeSprite(i);
}

void ComporPuertaGaraje::RecibeEvento(int32_t codigo, void* parametro)
{
    if (codigo != EVENTO_BAJA && codigo != EVENTO_SUBE) {
        Compor::RecibeEvento(codigo, parametro);
        return;
    }
    movimiento = codigo == EVENTO_BAJA ? BAJANDO : SUBIENDO;
    if (parametro != nullptr) *static_cast<uint8_t*>(parametro) = 1;
}

// ---- Sectors and entering the world ----------------------------------------------------------------

void ComporPuertaGaraje::ActualizaSectores()
{
    for (PoligonoMapa* p : poligonosPaso) {
        DestinoTransferMundo t;
        if (!GetDestinoTransferMundo(p, t)) continue;
        uint32_t flags = 0;
        if (t.automatico & DESTINO_TRANSFER_PEATONES) flags |= SECTOR_PASO_PEATONES;
        if (t.automatico & DESTINO_TRANSFER_VEHICULOS) flags |= SECTOR_PASO_VEHICULOS;
        if (flags == 0) continue;
        if (abierta)
            PonFlagsSectorMundo(p, flags);
        else
            QuitaFlagsSectorMundo(p, flags);
    }
}

void ComporPuertaGaraje::PostActualiza()
{
    ComporConGrabacion::PublicaTipo();
    std::vector<PoligonoMapa*> conPaso;
    for (PoligonoMapa* p : poligonosPaso) {
        DestinoTransferMundo t;
        if (GetDestinoTransferMundo(p, t) && (t.automatico & (DESTINO_TRANSFER_PEATONES | DESTINO_TRANSFER_VEHICULOS)))
            conPaso.push_back(p);
    }
    poligonosPaso.swap(conPaso);
    ActualizaSectores();
}

void ComporPuertaGaraje::PublicaTipo()
{
    ComporConGrabacion::PublicaTipo();
    if (!inicializado || CreaGraficos() != 0) return;
    for (int32_t i = 0; i < NUM_SPRITES; ++i) {
        if (!sprites[i].presente) continue;
        sprites[i].ultimoDesplazamiento = -1;
        ComponeSprite(i);
    }
    ActualizaSectores();
}
