#include "Juego/Interfaz/VentanasElementos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "EngineGrafico/Efectos/TintaPaletaGris.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "data/NodoDatos.h"
#include "utils/GestorVentanas.h"

namespace {

constexpr int32_t kIdScrollIzquierda = 120, kIdScrollDerecha = 121;

void CopiaTexto(char* destino, size_t tamano, const char* origen)
{
    if (destino == nullptr || tamano == 0) return;
    std::snprintf(destino, tamano, "%s", origen != nullptr ? origen : "");
}

// One item of COORDS: an integer, or the window's size (negative with the minus sign).
int32_t CoordenadaDe(const NodoDatos* item, const char* positivo, const char* negativo, int32_t tamano)
{
    const char* texto = item->ValorTexto();
    if (texto != nullptr) {
        if (strcasecmp(texto, positivo) == 0) return tamano;
        if (strcasecmp(texto, negativo) == 0) return -tamano;
    }
    return item->ValorInt();
}

bool LeePar(const NodoDatos* nodo, int32_t par[2])
{
    if (nodo == nullptr || nodo->GetNumHijos() < 2) return false;
    par[0] = nodo->GetHijoIndice(0)->ValorInt();
    par[1] = nodo->GetHijoIndice(1)->ValorInt();
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// V_GraficoControl

V_GraficoControl::~V_GraficoControl()
{
    if (elemento != nullptr) elemento->OlvidaGrafico(this);
}

int32_t V_GraficoControl::LeePosicion(ControlTerminal& e, const NodoDatos& bloque)
{
    flags = 0;
    ignoraRaton = false;
    elemento = &e;
    EntornoTerminal* entorno = e.GetEntorno();
    const int32_t peso = bloque.GetInt("PESO", 0);
    const bool centrado = bloque.GetBool("PINTARCENTRADO", false);
    const bool rectangular = bloque.GetBool("AREARECTANGULAR", false);
    const bool dobleClick = bloque.GetBool("DOBLECLICKCOMOCLICK", false);
    char nombre[128];

    int32_t tamano[2];
    bloque.GetCadena("TAM", nombre, sizeof(nombre), "");
    const NodoDatos* tamNombrado = nombre[0] != '\0' && entorno ? entorno->GetTamanoNombrado(nombre) : nullptr;
    if (!LeePar(bloque.GetHijo("SIZE"), tamano) &&
        !(tamNombrado != nullptr && LeePar(tamNombrado->GetHijo("SIZE"), tamano))) {
        tamano[0] = GetAnchoDefecto();
        tamano[1] = GetAltoDefecto();
    }
    if (bloque.GetInt("MINICARA", 0) == 1 && entorno != nullptr && entorno->IsCaras3D()) {
        tamano[1] += 29;
        tamano[0] -= 6;
    }

    const NodoDatos* coords = bloque.GetHijo("COORDS");
    if (coords == nullptr) {
        bloque.GetCadena("POS", nombre, sizeof(nombre), "");
        const NodoDatos* pos = nombre[0] != '\0' && entorno ? entorno->GetPosicionNombrada(nombre) : nullptr;
        if (pos != nullptr) coords = pos->GetHijo("COORDS");
    }
    if (coords == nullptr || coords->GetNumHijos() < 2) {
        Destruye();
        creada = false;
        return 1;
    }
    const int32_t x = CoordenadaDe(coords->GetHijoIndice(0), "SIZEX", "-SIZEX", tamano[0]);
    const int32_t y = CoordenadaDe(coords->GetHijoIndice(1), "SIZEY", "-SIZEY", tamano[1]);
    return Crea(e, peso, x, y, tamano[0], tamano[1], centrado, rectangular, dobleClick);
}

int32_t V_GraficoControl::Crea(ControlTerminal& e, int32_t peso, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                               bool centrado, bool rectangular, bool dobleClick)
{
    const GERect r{x, y, ancho, alto};
    if (V_Ventana::Crea(peso + ID_BASE, nullptr, &r) != 0) return 1;
    elemento = &e;
    flags = (centrado ? PINTAR_CENTRADO : 0) | (rectangular ? AREA_RECTANGULAR : 0) |
            (dobleClick ? DOBLE_CLICK_COMO_CLICK : 0) | (x < 0 ? ANCLA_DERECHA : 0) | (y < 0 ? ANCLA_ABAJO : 0);
    return 0;
}

void V_GraficoControl::AplicaAnclaje(int32_t ancho, int32_t alto)
{
    GERect r = rect;
    if (flags & ANCLA_DERECHA) r.x += ancho;
    if (flags & ANCLA_ABAJO) r.y += alto;
    SetRect(r);
}

void V_GraficoControl::QuitaAnclaje(int32_t ancho, int32_t alto)
{
    GERect r = rect;
    if (flags & ANCLA_DERECHA) r.x -= ancho;
    if (flags & ANCLA_ABAJO) r.y -= alto;
    SetRect(r);
}

bool V_GraficoControl::IsTerminalVisible() const
{
    return elemento != nullptr && elemento->GetEntorno() != nullptr && elemento->GetEntorno()->IsTerminalVisible();
}

void V_GraficoControl::EntraRaton() { flags |= RATON_ENCIMA; }

void V_GraficoControl::SaleRaton()
{
    flags &= ~RATON_ENCIMA;
    V_Ventana::SaleRaton();
}

// The toolkit's input records carry no mark of a message already handled by another window, so
// every release and double click that reaches the window is its own.
void V_GraficoControl::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    (void)contexto;
    if (ignoraRaton || elemento == nullptr) return;
    switch (evento.tipo) {
    case EVT_IZQUIERDO_PULSADO:
    case EVT_DERECHO_PULSADO:
        flags |= PULSADO;
        if (gestor != nullptr) gestor->CapturaRaton(this);
        break;
    case EVT_IZQUIERDO_SOLTADO:
    case EVT_DERECHO_SOLTADO: {
        if (!(flags & PULSADO)) break;
        if (gestor != nullptr) gestor->LiberaRaton(this);
        flags &= ~PULSADO;
        // The action goes last: it may change the interface around this window.
        if (ContienePunto(evento.param1, evento.param2)) {
            if (evento.tipo == EVT_IZQUIERDO_SOLTADO)
                elemento->Pulsa();
            else
                elemento->PulsaSecundario();
        }
        break;
    }
    case EVT_IZQUIERDO_DOBLE:
    case EVT_DERECHO_DOBLE:
        if ((flags & DOBLE_CLICK_COMO_CLICK) && ContienePunto(evento.param1, evento.param2)) {
            if (evento.tipo == EVT_IZQUIERDO_DOBLE)
                elemento->Pulsa();
            else
                elemento->PulsaSecundario();
        }
        break;
    default: break;
    }
}

bool V_GraficoControl::ContienePunto(int32_t px, int32_t py)
{
    if (flags & AREA_RECTANGULAR) return PuntoEnRect(rect, px, py);
    return ContienePuntoImagen(px - rect.x, py - rect.y);
}

const char* V_GraficoControl::GetTextoAyuda(int32_t, int32_t)
{
    return elemento != nullptr ? elemento->GetTextoAyuda() : nullptr;
}

void V_GraficoControl::GetTemaAyuda(char* texto, size_t tamano) { CopiaTexto(texto, tamano, ""); }

void V_GraficoControl::PuntoImagen(const GEImagen* imagen, const int32_t origen[2], int32_t& x, int32_t& y) const
{
    x = origen[0];
    y = origen[1];
    if (imagen == nullptr) return;
    if (flags & PINTAR_CENTRADO) {
        x += (rect.ancho - imagen->GetAncho()) / 2;
        y += (rect.alto - imagen->GetAlto()) / 2;
    }
    // The canvas places the hot spot at the point given: the picture's corner goes to the point.
    x += imagen->hotX;
    y += imagen->hotY;
}

void V_GraficoControl::PintaImagen(GELienzo& lienzo, const int32_t origen[2], const GEImagen* imagen, int32_t nivel,
                                   GEPaleta* paleta) const
{
    if (imagen == nullptr) return;
    int32_t x, y;
    PuntoImagen(imagen, origen, x, y);
    lienzo.PintaImagen(x, y, imagen, nivel, paleta != nullptr ? paleta : imagen->paleta, 1, 32);
}

bool V_GraficoControl::ImagenContiene(const GEImagen* imagen, int32_t x, int32_t y) const
{
    if (imagen == nullptr) return false;
    const int32_t cero[2] = {0, 0};
    int32_t px, py;
    PuntoImagen(imagen, cero, px, py);
    return !imagen->IsTransparente(x - (px - imagen->hotX), y - (py - imagen->hotY));
}

void V_GraficoControl::PintaBarra(GELienzo& lienzo, const int32_t origen[2], const GEImagen* imagen, int32_t porcentaje,
                                  const int32_t offset[2]) const
{
    if (imagen == nullptr) return;
    const int32_t ancho = imagen->GetAncho(), alto = imagen->GetAlto();
    const int32_t visible = alto * std::clamp(porcentaje, 0, 100) / 100;
    if (visible <= 0) return;
    const int32_t x = origen[0] + offset[0], y = origen[1] + offset[1];
    // Only the rows of the part from the bottom are open; the picture keeps its place above them.
    GELienzo parte;
    parte.SetSubLienzo(lienzo, {x, y + alto - visible, ancho, visible});
    if (parte.ancho <= 0 || parte.alto <= 0) return;
    const int32_t px = lienzo.x + x - parte.x, py = lienzo.y + y - parte.y;
    parte.PintaImagen(px + imagen->hotX, py + imagen->hotY, imagen, 0, imagen->paleta, 1, 32);
}

GEImagen* V_GraficoControl::LeeImagen(const NodoDatos& bloque, const char* clave, const char* libreria)
{
    EntornoTerminal* entorno = elemento != nullptr ? elemento->GetEntorno() : nullptr;
    if (entorno == nullptr) return nullptr;
    if (libreria != nullptr && libreria[0] != '\0') entorno->AnadeLibreria(libreria);
    char nombre[128];
    bloque.GetCadena(clave, nombre, sizeof(nombre), "");
    return nombre[0] != '\0' ? entorno->BuscaImagen(nombre) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// V_GraficoBoton

int32_t V_GraficoBoton::Lee(ControlTerminal& e, const NodoDatos& bloque, const InfoBoton* conjunto, bool multi)
{
    elemento = &e;
    EntornoTerminal* entorno = e.GetEntorno();
    estado = EstadoBoton{};
    enMulti = multi;
    popupAbierto = false;
    hundido = false;
    posLetra[0] = posLetra[1] = 0;
    if (conjunto != nullptr && entorno != nullptr) {
        if (!conjunto->libreria.empty()) entorno->AnadeLibreria(conjunto->libreria.c_str());
        for (const auto& nombres : conjunto->estados) {
            std::array<GEImagen*, 4> imagenes{};
            for (size_t i = 0; i < 4; ++i)
                imagenes[i] = nombres[i].empty() ? nullptr : entorno->BuscaImagen(nombres[i].c_str());
            // Shade levels of the normal picture: plain, pressed (x1.4), mouse over (x1.2); level 3
            // is made grey when the button is drawn switched off.
            if (GEImagen* normal = imagenes[InfoBoton::NORMAL]; normal != nullptr && normal->paleta != nullptr) {
                GEPaleta* paleta = normal->paleta;
                if (paleta->GetNumNiveles() < 4) paleta->SetNumNiveles(4);
                // The levels stay as computed here: the colour converter would replace them by its ramp.
                paleta->conversor = nullptr;
                paleta->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
                paleta->CalculaNivel(g_FormatoRGB565, 1.4f, 1.4f, 1.4f, 1, 0, -1);
                paleta->CalculaNivel(g_FormatoRGB565, 1.2f, 1.2f, 1.2f, 2, 0, -1);
            }
            estado.imagenes.push_back(imagenes);
        }
    }
    char nombre[128];
    bloque.GetCadena("TLE", nombre, sizeof(nombre), "");
    if (nombre[0] != '\0' && entorno != nullptr) {
        const NodoDatos* pos = entorno->GetPosLetra(nombre);
        if (!LeePar(pos, posLetra)) posLetra[0] = posLetra[1] = 0;
    }
    return LeePosicion(e, bloque);
}

void V_GraficoBoton::TomaDescriptor(const DescriptorElemento& d, int32_t grupo, int32_t comandoElemento)
{
    const DescriptorElemento::Boton& b = d.boton;
    if (b.estado >= 0 && b.estado < static_cast<int32_t>(estado.imagenes.size())) estado.estado = b.estado;
    estado.numero = b.numero;
    estado.rojo = b.rojo != 0;
    estado.activo = b.activo != 0;
    estado.apagado = b.apagado != 0;
    estado.idDescriptor = d.id;
    estado.comando = grupo == ControlTerminal::GRUPO_MOCHILA || grupo == ControlTerminal::GRUPO_GLOBAL
                         ? comandoElemento
                         : ControlTerminal::SIN_COMANDO;
    SetFlag(ACTIVO, estado.activo);
    ignoraRaton = estado.apagado;
}

bool V_GraficoBoton::GetEstado(EstadoBoton& salida) const
{
    salida = estado;
    return true;
}

void V_GraficoBoton::SetEstado(const EstadoBoton& entrada)
{
    estado = entrada;
    SetFlag(ACTIVO, estado.activo);
}

GEImagen* V_GraficoBoton::ImagenNormal() const
{
    if (estado.estado < 0 || estado.estado >= static_cast<int32_t>(estado.imagenes.size())) return nullptr;
    return estado.imagenes[static_cast<size_t>(estado.estado)][InfoBoton::NORMAL];
}

bool V_GraficoBoton::ContienePuntoImagen(int32_t x, int32_t y) { return ImagenContiene(ImagenNormal(), x, y); }

int32_t V_GraficoBoton::GetAnchoDefecto()
{
    int32_t ancho = 0;
    for (const auto& imagenes : estado.imagenes)
        for (size_t i = 0; i < 3; ++i)
            if (imagenes[i] != nullptr) ancho = std::max(ancho, imagenes[i]->GetAncho());
    return ancho;
}

int32_t V_GraficoBoton::GetAltoDefecto()
{
    int32_t alto = 0;
    for (const auto& imagenes : estado.imagenes)
        for (size_t i = 0; i < 3; ++i)
            if (imagenes[i] != nullptr) alto = std::max(alto, imagenes[i]->GetAlto());
    return alto;
}

void V_GraficoBoton::GetTemaAyuda(char* texto, size_t tamano)
{
    const int32_t id = estado.idDescriptor != 0 ? estado.idDescriptor : elemento ? elemento->GetId() : 0;
    EntornoTerminal* entorno = elemento != nullptr ? elemento->GetEntorno() : nullptr;
    CopiaTexto(texto, tamano, entorno != nullptr ? entorno->GetTemaAyuda(id) : nullptr);
}

void V_GraficoBoton::Pinta(GELienzo& lienzo)
{
    if (!IsTerminalVisible()) return;
    EntornoTerminal* entorno = elemento->GetEntorno();
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);

    const int32_t id = elemento->GetId();
    if ((id == kIdScrollIzquierda || id == kIdScrollDerecha) && entorno->IsCaras3D()) estado.estado = 1;
    const bool pulsado = (flags & PULSADO) != 0, raton = (flags & RATON_ENCIMA) != 0;
    const bool activo = estado.activo, apagado = estado.apagado;
    const bool hayEstado = estado.estado >= 0 && estado.estado < static_cast<int32_t>(estado.imagenes.size());
    hundido = false;

    GEImagen* imagen = nullptr;
    int32_t nivel = 0;
    if (hayEstado) {
        const auto& imagenes = estado.imagenes[static_cast<size_t>(estado.estado)];
        auto elige = [&](size_t propia, int32_t nivelNormal) {
            if (imagenes[propia] != nullptr) {
                imagen = imagenes[propia];
                nivel = 0;
            } else {
                imagen = imagenes[InfoBoton::NORMAL];
                nivel = nivelNormal;
            }
        };
        if (apagado) {
            elige(InfoBoton::DESACTIVADO, 3);
            if (nivel == 3 && imagen != nullptr) TintaPaletaGris(imagen->paleta, 3);
        } else if (pulsado || activo) {
            elige(InfoBoton::PRESIONADO, 1);
        } else if (raton) {
            elige(InfoBoton::ILUMINADO, 2);
        } else {
            elige(InfoBoton::NORMAL, 0);
        }

        const int32_t grupo = elemento->GetGrupo();
        const char* marco = nullptr;
        if (grupo == ControlTerminal::GRUPO_MOCHILA) {
            if (enMulti) {
                if (pulsado && !apagado) {
                    marco = "BotonPrincipalPresionado";
                    hundido = true;
                } else {
                    marco = "BotonPrincipalNormal";
                }
                if (activo && !apagado) elige(InfoBoton::ILUMINADO, 2);
            } else {
                marco = raton && !apagado ? "BotonMultiIluminado" : "BotonMultiDisponible";
            }
        } else if (grupo == ControlTerminal::GRUPO_ACTIVADORES) {
            marco = "BotonActivadorNormal";
        } else if (grupo == ControlTerminal::GRUPO_GLOBAL) {
            hundido = pulsado || activo;
        }
        if (GEImagen* fondo = marco != nullptr ? entorno->BuscaMarco(marco) : nullptr) {
            int32_t nivelMarco = 0;
            if (apagado && fondo->paleta != nullptr) {
                fondo->paleta->conversor = nullptr;
                fondo->paleta->SetNumNiveles(1);
                fondo->paleta->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
                TintaPaletaGris(fondo->paleta, 1);
                nivelMarco = 1;
            }
            PintaImagen(propio, origen, fondo, nivelMarco, nullptr);
        }
        PintaImagen(propio, origen, imagen, nivel, nullptr);
    }

    if (estado.numero > 0) {
        char texto[16];
        std::snprintf(texto, sizeof(texto), "%d", estado.numero);
        GEFuente* fuente = entorno->GetFuente(EntornoTerminal::FUENTE_8);
        GEFuente* medida = entorno->GetFuente(EntornoTerminal::FUENTE_6);
        const int32_t ancho = medida != nullptr ? medida->GetAnchoTexto(texto) : 0;
        const int32_t x = origen[0] + rect.ancho - ancho - (enMulti ? 2 : 3);
        const int32_t y = origen[1] + rect.alto - (enMulti ? 6 : 5);
        if (fuente != nullptr)
            propio.PintaTexto(fuente, x, y, estado.rojo ? propio.GetColor(255, 0, 0) : propio.GetColor(0, 0, 0), texto,
                              1);
    }
    if (estado.comando != ControlTerminal::SIN_COMANDO) {
        char letra[2] = {};
        entorno->GetTextoComando(estado.comando, letra, sizeof(letra), false);
        letra[1] = '\0';
        GEFuente* fuente = entorno->GetFuente(EntornoTerminal::FUENTE_6);
        if (letra[0] != '\0' && fuente != nullptr) {
            int32_t x = origen[0] + posLetra[0], y = origen[1] + posLetra[1];
            const int32_t grupo = elemento->GetGrupo();
            if (hundido && grupo == ControlTerminal::GRUPO_MOCHILA) x += 1, y += 2;
            if (hundido && grupo == ControlTerminal::GRUPO_GLOBAL) x += 2, y += 2;
            const uint32_t color = apagado ? propio.GetColor(127, 127, 127) : propio.GetColor(255, 255, 255);
            propio.PintaTexto(fuente, x, y, color, letra, 1);
        }
    }
    V_Ventana::Pinta(lienzo);
}

// ---------------------------------------------------------------------------------------------
// V_GraficoStatic

int32_t V_GraficoStatic::Lee(ControlTerminal& e, const NodoDatos& bloque)
{
    elemento = &e;
    char libreria[128];
    bloque.GetCadena("LIBRERIA", libreria, sizeof(libreria), "");
    imagen = LeeImagen(bloque, "BMP", libreria);
    if (imagen == nullptr) return 1;
    return LeePosicion(e, bloque);
}

int32_t V_GraficoStatic::GetAnchoDefecto() { return imagen != nullptr ? imagen->GetAncho() : 0; }
int32_t V_GraficoStatic::GetAltoDefecto() { return imagen != nullptr ? imagen->GetAlto() : 0; }

void V_GraficoStatic::GetTemaAyuda(char* texto, size_t tamano)
{
    EntornoTerminal* entorno = elemento != nullptr ? elemento->GetEntorno() : nullptr;
    CopiaTexto(texto, tamano, entorno != nullptr ? entorno->GetTemaAyuda(elemento->GetId()) : nullptr);
}

void V_GraficoStatic::Pinta(GELienzo& lienzo)
{
    if (!IsTerminalVisible()) return;
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    PintaImagen(propio, origen, imagen, 0, nullptr);
    V_Ventana::Pinta(lienzo);
}

// ---------------------------------------------------------------------------------------------
// V_GraficoBarra

int32_t V_GraficoBarra::Lee(ControlTerminal& e, const NodoDatos& bloque)
{
    elemento = &e;
    porcentaje = 100;
    idDescriptor = 0;
    if (!LeePar(bloque.GetHijo("OFFSET"), offset)) offset[0] = offset[1] = 0;
    char libreria[128];
    bloque.GetCadena("LIBRERIA", libreria, sizeof(libreria), "");
    chapa = LeeImagen(bloque, "NOMBRECHAPA", libreria);
    barra = LeeImagen(bloque, "NOMBREBARRA", nullptr);
    if (chapa == nullptr || barra == nullptr) return 1;
    return LeePosicion(e, bloque);
}

void V_GraficoBarra::SetDatos(int32_t valor, int32_t id)
{
    porcentaje = std::clamp(valor, 0, 100);
    idDescriptor = id;
}

int32_t V_GraficoBarra::GetAnchoDefecto() { return chapa != nullptr ? chapa->GetAncho() : 0; }
int32_t V_GraficoBarra::GetAltoDefecto() { return chapa != nullptr ? chapa->GetAlto() : 0; }

void V_GraficoBarra::GetTemaAyuda(char* texto, size_t tamano)
{
    EntornoTerminal* entorno = elemento != nullptr ? elemento->GetEntorno() : nullptr;
    CopiaTexto(texto, tamano, entorno != nullptr ? entorno->GetTemaAyuda(idDescriptor) : nullptr);
}

void V_GraficoBarra::Pinta(GELienzo& lienzo)
{
    if (!IsTerminalVisible()) return;
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    PintaBarra(propio, origen, barra, porcentaje, offset);
    V_Ventana::Pinta(lienzo);
}

// ---------------------------------------------------------------------------------------------
// V_GraficoTriBarra

int32_t V_GraficoTriBarra::Lee(ControlTerminal& e, const NodoDatos& bloque)
{
    elemento = &e;
    for (int32_t i = 0; i < 3; ++i) {
        porcentajes[i] = 100;
        ordenes[i] = 0;
        visibles[i] = false;
    }
    conCristal = false;
    idDescriptor = 0;
    if (!LeePar(bloque.GetHijo("OFFSET"), offset)) offset[0] = offset[1] = 0;
    char libreria[128];
    bloque.GetCadena("LIBRERIA", libreria, sizeof(libreria), "");
    chapa = LeeImagen(bloque, "NOMBRECHAPA", libreria);
    barras[0] = LeeImagen(bloque, "NOMBREBARRAOXIGENO", nullptr);
    barras[1] = LeeImagen(bloque, "NOMBREBARRAESFUERZO", nullptr);
    barras[2] = LeeImagen(bloque, "NOMBREBARRARESISTENCIA", nullptr);
    EntornoTerminal* entorno = e.GetEntorno();
    cristal = entorno != nullptr ? entorno->BuscaImagen("CRISTAL") : nullptr;
    if (chapa == nullptr || barras[0] == nullptr || barras[1] == nullptr || barras[2] == nullptr || cristal == nullptr)
        return 1;
    return LeePosicion(e, bloque);
}

void V_GraficoTriBarra::SetDatos(const DescriptorElemento::TriBarra& d, int32_t id)
{
    porcentajes[0] = std::clamp(d.oxigeno, 0, 100);
    porcentajes[1] = std::clamp(d.esfuerzo, 0, 100);
    porcentajes[2] = std::clamp(d.resistencia, 0, 100);
    ordenes[0] = d.ordenOxigeno;
    ordenes[1] = d.ordenEsfuerzo;
    ordenes[2] = d.ordenResistencia;
    visibles[0] = d.veOxigeno != 0;
    visibles[1] = d.veEsfuerzo != 0;
    visibles[2] = d.veResistencia != 0;
    conCristal = d.cristal != 0;
    idDescriptor = id;
}

int32_t V_GraficoTriBarra::GetAnchoDefecto() { return chapa != nullptr ? chapa->GetAncho() : 0; }
int32_t V_GraficoTriBarra::GetAltoDefecto() { return chapa != nullptr ? chapa->GetAlto() : 0; }

void V_GraficoTriBarra::GetTemaAyuda(char* texto, size_t tamano)
{
    EntornoTerminal* entorno = elemento != nullptr ? elemento->GetEntorno() : nullptr;
    CopiaTexto(texto, tamano, entorno != nullptr ? entorno->GetTemaAyuda(idDescriptor) : nullptr);
}

void V_GraficoTriBarra::Pinta(GELienzo& lienzo)
{
    if (!IsTerminalVisible()) return;
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    const bool alguna = visibles[0] || visibles[1] || visibles[2];
    if (alguna) {
        // Each slot shows the first shown bar that it holds; later slots over earlier ones.
        for (int32_t hueco = 0; hueco < 3; ++hueco)
            for (int32_t i = 0; i < 3; ++i)
                if (ordenes[i] == hueco && barras[i] != nullptr && visibles[i]) {
                    PintaBarra(propio, origen, barras[i], porcentajes[i], offset);
                    break;
                }
    }
    if (alguna || conCristal) PintaBarra(propio, origen, cristal, 100, offset);
    V_Ventana::Pinta(lienzo);
}

// ---------------------------------------------------------------------------------------------
// V_GraficoContador

int32_t V_GraficoContador::Lee(ControlTerminal& e, const NodoDatos& bloque)
{
    elemento = &e;
    valores = DescriptorElemento::Contador{};
    return LeePosicion(e, bloque);
}

void V_GraficoContador::Formatea(const DescriptorElemento::Contador& d, char* texto, size_t tamano,
                                 int32_t& desplazamiento)
{
    auto dos = [](int32_t valor, char* salida, size_t n) {
        std::snprintf(salida, n, valor >= 10 ? "%d" : "0%d", valor);
    };
    char minutos[16], segundos[16], decimas[16];
    dos(d.minutos, minutos, sizeof(minutos));
    dos(d.segundos, segundos, sizeof(segundos));
    std::snprintf(decimas, sizeof(decimas), "%d", d.decimas);
    if (d.conMinutos) {
        std::snprintf(texto, tamano, "%s:%s:%s", minutos, segundos, decimas);
        desplazamiento = 0;
    } else {
        std::snprintf(texto, tamano, "%s:%s", segundos, decimas);
        desplazamiento = 18;
    }
}

void V_GraficoContador::GetTemaAyuda(char* texto, size_t tamano)
{
    EntornoTerminal* entorno = elemento != nullptr ? elemento->GetEntorno() : nullptr;
    CopiaTexto(texto, tamano, entorno != nullptr ? entorno->GetTemaAyuda(elemento->GetId()) : nullptr);
}

void V_GraficoContador::Pinta(GELienzo& lienzo)
{
    if (!IsTerminalVisible()) return;
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    if (GEFuente* fuente = elemento->GetEntorno()->GetFuente(EntornoTerminal::FUENTE_CONTADOR)) {
        char texto[64];
        int32_t desplazamiento = 0;
        Formatea(valores, texto, sizeof(texto), desplazamiento);
        propio.PintaTexto(fuente, origen[0] + desplazamiento, origen[1], 0, texto, 1);
    }
    V_Ventana::Pinta(lienzo);
}

// ---------------------------------------------------------------------------------------------
// V_GraficoCara

int32_t V_GraficoCara::Lee(ControlTerminal& e, const NodoDatos& bloque, const InfoBoton* conjunto)
{
    elemento = &e;
    dibujo.reset();
    cara = DescriptorElemento::Cara{};
    if (LeePosicion(e, bloque) != 0) return 1;
    EntornoTerminal* entorno = e.GetEntorno();
    // Without 3D faces the portrait's pictures come from its picture set's library.
    if (entorno != nullptr && !entorno->IsCaras3D() && conjunto != nullptr && !conjunto->libreria.empty())
        entorno->AnadeLibreria(conjunto->libreria.c_str());
    dibujo = entorno != nullptr ? entorno->CreaDibujoCara(bloque, conjunto) : nullptr;
    return dibujo != nullptr ? 0 : 1;
}

void V_GraficoCara::Pinta(GELienzo& lienzo)
{
    if (!IsTerminalVisible()) return;
    EntornoTerminal* entorno = elemento->GetEntorno();
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    if (entorno->IsCaras3D()) {
        // The mini life bar: its background, then the bar cut so that only the window rows from
        // height x (100 - life) / 100 down show.
        PintaImagen(propio, origen, entorno->BuscaImagen("MINIFONDOBARRAVIDA"), 0, nullptr);
        if (GEImagen* barra = entorno->BuscaImagen("MINIBARRAVIDA")) {
            const int32_t desde = rect.alto * (100 - std::clamp(cara.vida, 0, 100)) / 100;
            GELienzo parte;
            parte.SetSubLienzo(propio, {origen[0], origen[1] + desde, rect.ancho, rect.alto - desde});
            if (parte.ancho > 0 && parte.alto > 0) {
                const int32_t px = propio.x + origen[0] - parte.x, py = propio.y + origen[1] - parte.y;
                parte.PintaImagen(px + 6 + barra->hotX, py + 5 + barra->hotY, barra, 0, barra->paleta, 1, 32);
            }
        }
    }
    if (dibujo != nullptr) dibujo->Pinta(propio, {origen[0], origen[1], rect.ancho, rect.alto}, cara);
    V_Ventana::Pinta(lienzo);
}

void V_GraficoCara::Actualiza()
{
    EntornoTerminal* entorno = elemento != nullptr ? elemento->GetEntorno() : nullptr;
    if (dibujo != nullptr && entorno != nullptr && !entorno->IsCaras3D()) dibujo->Avanza();
    V_Ventana::Actualiza();
}

void V_GraficoCara::AvisaRaton()
{
    if (dibujo != nullptr) dibujo->SetRaton((flags & RATON_ENCIMA) != 0, (flags & PULSADO) != 0);
}

void V_GraficoCara::EntraRaton()
{
    V_GraficoControl::EntraRaton();
    AvisaRaton();
}

void V_GraficoCara::SaleRaton()
{
    V_GraficoControl::SaleRaton();
    AvisaRaton();
}

void V_GraficoCara::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    V_GraficoControl::ProcesaRaton(contexto, evento);
    AvisaRaton();
}

void V_GraficoCara::PierdeCaptura()
{
    V_GraficoControl::PierdeCaptura();
    AvisaRaton();
}

bool V_GraficoCara::ContienePuntoImagen(int32_t x, int32_t y)
{
    return dibujo != nullptr && x < rect.ancho && y < rect.alto && dibujo->ContienePunto(x, y);
}

// ---------------------------------------------------------------------------------------------
// V_GraficoCaraSeleccionada

int32_t V_GraficoCaraSeleccionada::Lee(ControlTerminal& e, const NodoDatos& bloque)
{
    elemento = &e;
    cola.reset();
    if (LeePosicion(e, bloque) != 0) return 1;
    flags |= AREA_RECTANGULAR;
    EntornoTerminal* entorno = e.GetEntorno();
    cola = entorno != nullptr ? entorno->CreaColaCara() : nullptr;
    return cola != nullptr ? 0 : 1;
}

void V_GraficoCaraSeleccionada::Pinta(GELienzo& lienzo)
{
    if (!IsTerminalVisible()) return;
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    if (cola != nullptr) {
        // 3D faces stand on the window's centre column, 15 pixels above its bottom.
        if (elemento->GetEntorno()->IsCaras3D())
            cola->Pinta(propio, origen[0] + rect.ancho / 2, origen[1] + rect.alto - 15);
        else
            cola->Pinta(propio, origen[0], origen[1]);
    }
    V_Ventana::Pinta(lienzo);
}

bool V_GraficoCaraSeleccionada::ContienePuntoImagen(int32_t x, int32_t y)
{
    return cola != nullptr && ImagenContiene(cola->GetImagenActual(), x, y);
}
