#include "frontend/Menus/V_VentanaMenu.h"

namespace {

constexpr int32_t ANCHO_BASE = 640, ALTO_BASE = 480;

}  // namespace

V_VentanaMenu::~V_VentanaMenu()
{
    if (creada) VaciaElementos();
}

void V_VentanaMenu::Destruye()
{
    VaciaElementos();
    V_Ventana::Destruye();
}

int32_t V_VentanaMenu::Inicializa(PantallaMenu* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    Destruye();
    elementoActual = nullptr;
    origen[0] = origen[1] = 0;
    pantallaMenu = nullptr;
    tipoDueno = DUENO_MENU_PRINCIPAL;
    if (Crea(0, titulo, &r) != 0) return 1;
    pantallaMenu = pantalla;
    tipoDueno = tipo;
    return 0;
}

void V_VentanaMenu::AnadeElemento(V_Ventana* elemento)
{
    if (elemento) elementos.push_back(elemento);
}

void V_VentanaMenu::MueveFoco(int32_t tecla)
{
    if (elementos.empty()) return;
    V_Ventana* referencia = GetHijoActivo() ? GetHijoActivo() : GetHijoRaton();
    int32_t indice = 0;
    if (referencia) {
        int32_t posicion = -1;
        for (size_t i = 0; i < elementos.size(); ++i)
            if (elementos[i] == referencia) posicion = int32_t(i);
        indice = posicion < 0 ? 0 : posicion;
        if (tecla == TECLA_ARRIBA) --indice;
        if (tecla == TECLA_ABAJO) ++indice;
        if (indice >= int32_t(elementos.size())) indice = 0;
        if (indice < 0) indice = int32_t(elementos.size()) - 1;
    }
    elementoActual = elementos[size_t(indice)];
    SetHijoActivo(elementoActual);
}

void V_VentanaMenu::ActivaElementoActual()
{
    if (elementos.empty()) return;
    SetHijoActivo(elementoActual ? elementoActual : elementos.front());
}

GERect V_VentanaMenu::GetRectPantalla() const
{
    int32_t ancho = ANCHO_BASE, alto = ALTO_BASE;
    if (pantallaMenu) pantallaMenu->GetModoVideo(ancho, alto);
    return GERect{0, 0, ancho, alto};
}

void V_VentanaMenu::CentraVentanaEnPantalla()
{
    if (pantallaMenu) pantallaMenu->ReiniciaRaton();
    const GERect r = GetRectPantalla();
    if (r.ancho == ANCHO_BASE && r.alto == ALTO_BASE) {
        origen[0] = origen[1] = 0;
    } else {
        origen[0] = int32_t(uint32_t(r.ancho) / 2u) - ANCHO_BASE / 2;
        origen[1] = int32_t(uint32_t(r.alto) / 2u) - ALTO_BASE / 2;
    }
    Muestra();
}

void V_VentanaMenu::Retira()
{
    if (pantallaMenu) pantallaMenu->ReiniciaRaton();
    Oculta();
}

void V_VentanaMenu::PulsaElemento()
{
    V_Ventana* elemento = GetHijoRaton() ? GetHijoRaton() : GetHijoActivo();
    if (elemento) elemento->Ejecuta();
}

bool V_VentanaMenu::IsTeclaMenu(const EventoInput& evento)
{
    return evento.tipo == EVT_TECLA_PULSADA && (evento.modificadores & (MOD_SHIFT | MOD_CONTROL | MOD_ALT)) == 0;
}
