// One drawn frame of a viewer: the border, the scene, the developer traces, the drag box, the
// cables, the cursor, the sight overlay and the buttons; and the look of the viewer's buttons.
#include <algorithm>
#include <cmath>

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/Configuracion.h"
#include "utils/DibujoVentanas.h"

namespace {

constexpr int32_t kDisposicionUnico = 10;
constexpr int32_t kDisposicionSinResalte = 5;

float DistanciaSuelo2(const float a[3], const float b[3])
{
    const float dx = a[0] - b[0], dy = a[1] - b[1];
    return dx * dx + dy * dy;
}

}  // namespace

void V_Visor::Pinta(GELienzo& lienzo)
{
    CalculaFlagsRender();
    GELienzo hijo;
    GetLienzoHijo(hijo, lienzo, OrigenLienzo);
    const uint32_t negro = lienzo.GetColor(0, 0, 0);
    const int32_t disposicion = Gestor ? Gestor->GetDisposicion() : 0;
    if (disposicion == kDisposicionUnico) lienzo.RellenaFuera(rect, negro, 1);
    const bool resaltado = Activo && disposicion != kDisposicionSinResalte;
    PintaBorde(hijo, resaltado ? hijo.GetColor(255, 0, 0) : negro);

    GELienzo area;
    area.SetSubLienzo(hijo, {OrigenLienzo[0] + Borde, OrigenLienzo[1] + Borde, RectCliente.ancho, RectCliente.alto});
    if (area.ancho > 0 && area.alto > 0) {
        if (PintaEscenario) {
            if (Render && DatosEscenario &&
                (DatosEscenario->tipo == Escenario::TIPO_3D || Render->IsPerspectivaLista() || !VistaCambiada)) {
                Render->Pinta(area, Entorno().GetTickMision(), OpcionesRender.opciones);
                VistaCambiada = 0;
            }
        } else {
            area.RellenaRect({0, 0, area.ancho, area.alto}, negro, 1);
        }
        PintaMarcadores(area);
        if ((SeleccionRect || SeleccionRectAlt) && Render) {
            const float x0 = std::min(InicioArrastre[0], FinArrastre[0]);
            const float y0 = std::min(InicioArrastre[1], FinArrastre[1]);
            const int32_t x = int32_t(x0), y = int32_t(y0);
            const int32_t ancho = int32_t(std::fabs(FinArrastre[0] - InicioArrastre[0]));
            const int32_t alto = int32_t(std::fabs(FinArrastre[1] - InicioArrastre[1]));
            const float a[2] = {float(x), float(y)}, b[2] = {float(x + ancho), float(y + alto)};
            int32_t pa[2], pb[2];
            APantalla(a, pa);
            APantalla(b, pb);
            area.PintaMarco({pa[0], pa[1], pb[0] - pa[0], pb[1] - pa[1]}, area.GetColor(0, 0, 255), 1);
        }
        PintaCables(area);
        if (RatonDentro) Entorno().PintaCursor(lienzo);
        if (Mira) Mira->Pinta(area, *this);
    }
    V_Ventana::Pinta(lienzo);
    if (Activo && !PrimerFrame && Render && DatosEscenario && g_Configuracion) {
        if (const char* mision = Entorno().GetNombreMision()) {
            float centro[3];
            Render->GetCentroVista(centro);
            DatosVisor datos;
            datos.escenario = DatosEscenario->nombre.c_str();
            datos.x = centro[0];
            datos.y = centro[1];
            datos.z = centro[2];
            datos.camara = Vista;
            datos.anguloBinario = uint32_t(Render->rotacion);
            datos.zoom = Camara ? Camara->Zoom : 1.0f;
            g_Configuracion->GrabaPosicionMision(mision, datos);
        }
    }
    PendienteRepintar = 0;
}

void V_Visor::PintaBorde(GELienzo& lienzo, uint32_t color)
{
    if (Borde == 0) return;
    const int32_t x = OrigenLienzo[0], y = OrigenLienzo[1];
    const int32_t w = rect.ancho, h = rect.alto;
    lienzo.RellenaRect({x, y, w, Borde}, color, 1);
    lienzo.RellenaRect({x, y + h - Borde, w, Borde}, color, 1);
    lienzo.RellenaRect({x, y + Borde, Borde, h - 2 * Borde}, color, 1);
    lienzo.RellenaRect({x + w - Borde, y + Borde, Borde, h - 2 * Borde}, color, 1);
}

void V_Visor::APantalla(const float plano[2], int32_t pantalla[2]) const
{
    pantalla[0] = int32_t((plano[0] - Render->desplazamiento[0]) * Render->zoom);
    pantalla[1] = int32_t((plano[1] - Render->desplazamiento[1]) * Render->zoom);
}

void V_Visor::MundoAVentana(const float mundo[3], float ventana[2]) const
{
    float plano[2], escala[4];
    Proyecta(mundo, plano);
    GetEscalaPantalla(escala);
    GERect pantalla;
    GetRectPantalla(pantalla);
    ventana[0] = (plano[0] - escala[0]) * escala[2] + float(pantalla.x);
    ventana[1] = (plano[1] - escala[1]) * escala[2] + float(pantalla.y);
}

void V_Visor::LineaMundo(GELienzo& lienzo, const float a[3], const float b[3], uint32_t color)
{
    float pa[2], pb[2];
    Proyecta(a, pa);
    Proyecta(b, pb);
    int32_t sa[2], sb[2];
    APantalla(pa, sa);
    APantalla(pb, sb);
    lienzo.PintaLinea(sa[0], sa[1], sb[0], sb[1], color, 1);
}

void V_Visor::PintaCables(GELienzo& lienzo)
{
    if (!Render) return;
    CaraEntornoVisor& entorno = Entorno();
    const uint32_t blanco = lienzo.GetColor(255, 255, 255);
    const int32_t n = entorno.GetNumCables();
    std::vector<TramoCableVisor> tramos;
    for (int32_t i = 0; i < n; ++i) {
        CableVisor cable;
        if (!entorno.GetCable(i, cable)) continue;
        if (cable.escenario != NumEscenario || !cable.pintadoDinamico) continue;
        TramosCable(cable, tramos);
        for (const TramoCableVisor& t : tramos) LineaMundo(lienzo, t.a, t.b, blanco);
    }
}

void V_Visor::TramosCable(const CableVisor& cable, std::vector<TramoCableVisor>& tramos)
{
    tramos.clear();
    auto linea = [&](const float a[3], const float b[3]) {
        TramoCableVisor t;
        std::copy(a, a + 3, t.a);
        std::copy(b, b + 3, t.b);
        tramos.push_back(t);
    };
    const size_t n = cable.nodos.size();
    if (n < 2) return;
    auto elevado = [](const NodoCableVisor& nodo, float p[3]) {
        p[0] = nodo.x;
        p[1] = nodo.y;
        p[2] = nodo.z + nodo.altura;
    };
    if (n > 2) {
        for (size_t i = 0; i + 1 < n; ++i) {
            float a[3], b[3];
            elevado(cable.nodos[i], a);
            elevado(cable.nodos[i + 1], b);
            linea(a, b);
        }
        return;
    }
    // A span between two posts: the line bends around every bicho hooked on it.
    float s[3], e[3];
    elevado(cable.nodos[0], s);
    elevado(cable.nodos[1], e);
    const float dx = e[0] - s[0], dy = e[1] - s[1];
    const float l2 = dx * dx + dy * dy;
    const float l = std::sqrt(l2);
    if (cable.colgados.empty() || !(l > 0.0f)) {
        // Posts standing on one ground point leave no direction to bend along.
        linea(s, e);
        return;
    }
    const float u[2] = {dx / l, dy / l};
    std::vector<ColgadoCableVisor> colgados = cable.colgados;
    // Farthest from the last node first.
    std::stable_sort(colgados.begin(), colgados.end(), [&](const ColgadoCableVisor& a, const ColgadoCableVisor& b) {
        const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
        return DistanciaSuelo2(pa, e) > DistanciaSuelo2(pb, e);
    });
    float q[3] = {s[0], s[1], s[2]};
    float d = 0.0f;
    for (const ColgadoCableVisor& b : colgados) {
        const float r = b.cilindro ? b.radio : 10.0f;
        const float o[2] = {u[0] * r, u[1] * r};
        const float desnivel = (e[2] - s[2]) * r / l;
        const float t = b.z + b.altura;
        float p1[3] = {b.x - o[0], b.y - o[1], t - desnivel};
        if (DistanciaSuelo2(p1, e) > l2) {
            p1[0] = b.x;
            p1[1] = b.y;
            p1[2] = t;
        }
        if (DistanciaSuelo2(p1, s) > d) {
            linea(q, p1);
            std::copy(p1, p1 + 3, q);
        }
        float p2[3] = {b.x + o[0], b.y + o[1], t + desnivel};
        if (DistanciaSuelo2(p2, s) > l2) {
            p2[0] = b.x;
            p2[1] = b.y;
            p2[2] = t;
        }
        linea(q, p2);
        std::copy(p2, p2 + 3, q);
        d = DistanciaSuelo2(p2, s);
    }
    linea(q, e);
}

void BotonVisor::Pinta(GELienzo& lienzo)
{
    const GERect& r = GetRect();
    if (GEImagen* imagen = imagenes[0]) {
        GELienzo propio;
        int32_t origen[2];
        GetLienzoHijo(propio, lienzo, origen);
        constexpr uint32_t kModoSolido = 1, kModoEspejo = 0x100;
        PintaImagenVentana(propio, imagen, origen[0], origen[1], GetNivel(),
                           espejo ? kModoSolido | kModoEspejo : kModoSolido, 32);
        V_Ventana::Pinta(lienzo);
        return;
    }
    lienzo.RellenaRect(r, lienzo.GetColor(32, 32, 48), 1);
    lienzo.PintaMarco(r, lienzo.GetColor(160, 160, 176), 1);
    lienzo.PintaTextoDebug(r.x + 4, r.y + (r.alto - 16) / 2, lienzo.GetColor(255, 255, 255), lienzo.GetColor(0, 0, 0),
                           GetTexto().c_str());
    V_Ventana::Pinta(lienzo);
}
