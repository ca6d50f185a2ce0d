#include "utils/V_Barra.h"

#include <algorithm>
#include <cmath>

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/TablaTextos.h"
#include "utils/DibujoVentanas.h"
#include "utils/FuenteVentana.h"
#include "utils/GestorVentanas.h"

int32_t V_BarraBase::CreaBarra(int32_t nuevoLargo, int32_t nuevoAncho, int32_t nuevoMargen, int32_t largoP,
                               int32_t anchoP)
{
    const int32_t resultado = V_Ventana::Crea(0, nullptr, nullptr);
    largo = nuevoLargo;
    ancho = nuevoAncho;
    margen = nuevoMargen;
    pulgarLargo = largoP;
    pulgarAncho = anchoP;
    arrastrando = false;
    raton = false;
    minimo = maximo = rango = valor = 0;
    pulgar = GERect{};
    imagenPulgar = nullptr;
    habilitada = true;
    inicioPista = margen + pulgarLargo / 2;
    largoPista = largo - 2 * margen - pulgarLargo;
    return resultado;
}

void V_BarraBase::SetRango(int32_t nuevoMinimo, int32_t nuevoMaximo, int32_t nuevo)
{
    minimo = nuevoMinimo;
    maximo = nuevoMaximo;
    rango = maximo - minimo;
    valor = nuevo;
    SetValor(nuevo);
}

void V_BarraBase::SetValor(int32_t nuevo)
{
    valor = std::clamp(nuevo, minimo, std::max(minimo, maximo));
    CalculaPulgar();
}

void V_BarraBase::CalculaPulgar()
{
    const int32_t porcentaje =
        rango != 0 ? static_cast<int32_t>(static_cast<int64_t>(valor - minimo) * 100 / rango) : 0;
    const float centro = static_cast<float>(porcentaje * largoPista) * 0.01f + static_cast<float>(inicioPista);
    const int32_t posicion = static_cast<int32_t>(centro) - pulgarLargo / 2;
    const int32_t atraves = ancho / 2 - pulgarAncho / 2;
    pulgar = vertical ? GERect{atraves, posicion, pulgarAncho, pulgarLargo}
                      : GERect{posicion, atraves, pulgarLargo, pulgarAncho};
}

void V_BarraBase::SaleRaton()
{
    raton = false;
    V_Ventana::SaleRaton();
}

bool V_BarraBase::Activa()
{
    raton = true;
    activada = true;
    return true;
}

bool V_BarraBase::Desactiva()
{
    raton = false;
    activada = false;
    return false;
}

void V_BarraBase::Avisa(int32_t comando)
{
    if (padre) padre->Comando(this, comando, 0);
}

// The bar's own handling comes first and the base routing always follows, also while disabled.
// A command may make the parent delete the bar: the routing is then left out, and so is that of
// every call of this one that is still running.
void V_BarraBase::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    const std::weak_ptr<const bool> viva = vida;
    if (habilitada) ProcesaRatonPropio(evento);
    if (viva.expired()) return;
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_BarraBase::ProcesaRatonPropio(const EventoInput& evento)
{
    const int32_t px = evento.param1 - rect.x, py = evento.param2 - rect.y;
    const int32_t a = vertical ? py : px;
    const int32_t inicioPulgar = vertical ? pulgar.y : pulgar.x;
    switch (evento.tipo) {
    case EVT_IZQUIERDO_PULSADO:
    case EVT_IZQUIERDO_DOBLE: {
        if (PuntoEnRect(pulgar, px, py)) {
            arrastrando = true;
            if (gestor) gestor->CapturaRaton(this);
            return;
        }
        const float paso = std::max(static_cast<float>(rango) * 0.2f, 1.0f);
        if (a < inicioPulgar) {
            SetValor(static_cast<int32_t>(static_cast<float>(valor) - paso));
            Avisa(comandoValor);
        } else if (a > inicioPulgar + pulgarLargo) {
            SetValor(static_cast<int32_t>(static_cast<float>(valor) + paso));
            Avisa(comandoValor);
        }
        return;
    }
    case EVT_RATON_MOVIDO: {
        if (!arrastrando) return;
        const int32_t origen = vertical ? rect.y : rect.x;
        const int32_t e = vertical ? evento.param2 : evento.param1;
        // A track without length has only its minimum.
        float v = 0.0f;
        if (largoPista > 0)
            v = static_cast<float>(e - inicioPista - origen) *
                (static_cast<float>(rango) / static_cast<float>(largoPista));
        v = std::clamp(v, -2.0e9f, 2.0e9f);
        int32_t entero = static_cast<int32_t>(v);
        if (v - static_cast<float>(entero) > 0.5f) ++entero;
        SetValor(
            static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(entero) + minimo, INT32_MIN, INT32_MAX)));
        Avisa(comandoValor);
        return;
    }
    case EVT_IZQUIERDO_SOLTADO:
        if (!arrastrando) return;
        if (gestor) gestor->LiberaRaton(this);
        arrastrando = false;
        Avisa(comandoValor);
        return;
    case EVT_DERECHO_PULSADO: Avisa(comandoDerecho); return;
    default: return;
    }
}

void V_BarraBase::PintaPulgar(GELienzo& propio, const int32_t origen[2], uint32_t modo)
{
    if (imagenPulgar)
        PintaImagenVentana(propio, imagenPulgar, origen[0] + pulgar.x, origen[1] + pulgar.y, 0, modo, 32);
    else
        propio.PintaMarco({origen[0] + pulgar.x, origen[1] + pulgar.y, pulgar.ancho, pulgar.alto},
                          propio.GetColor(0, 0, 255), 1);
}

int32_t V_Barra::Crea(int32_t nuevoLargo, int32_t alto, int32_t nuevoMargen, int32_t anchoPulgar, int32_t altoPulgar,
                      int32_t desplazamiento)
{
    const int32_t resultado = CreaBarra(nuevoLargo, alto, nuevoMargen, anchoPulgar, altoPulgar);
    desplazamientoEtiqueta = desplazamiento;
    etiquetas.clear();
    return resultado;
}

void V_Barra::SetTextos(const uint32_t* identificadores, int32_t cuenta, const FuenteVentana* fuente, uint16_t color)
{
    etiquetas.clear();
    for (int32_t i = 0; identificadores && i < cuenta; ++i)
        etiquetas.emplace_back(g_TablaTextos ? g_TablaTextos->GetTexto(identificadores[i]) : "");
    fuenteEtiqueta = fuente;
    colorEtiqueta = color;
}

const char* V_Barra::GetEtiqueta() const
{
    if (valor < 0 || static_cast<size_t>(valor) >= etiquetas.size()) return nullptr;
    return etiquetas[static_cast<size_t>(valor)].c_str();
}

void V_Barra::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    const uint32_t modo = habilitada ? 17 : 19;
    PintaPulgar(propio, origen, modo);
    const char* etiqueta = GetEtiqueta();
    if (!etiqueta || !fuenteEtiqueta) return;
    // Under the control, on the whole canvas: the label is not clipped to the bar.
    const int32_t x = propio.x - lienzo.x + propio.ancho / 2 - fuenteEtiqueta->GetAnchoTexto(etiqueta) / 2;
    const int32_t y = propio.y - lienzo.y + propio.alto + fuenteEtiqueta->GetAltoLinea() + desplazamientoEtiqueta;
    fuenteEtiqueta->PintaTexto(lienzo, x, y, etiqueta, colorEtiqueta, modo);
}

int32_t V_BarraB::Crea(int32_t anchoBarra, int32_t largoBarra, int32_t margenBarra, int32_t anchoPulgar,
                       int32_t largoPulgarB)
{
    return CreaBarra(largoBarra, anchoBarra, margenBarra, largoPulgarB, anchoPulgar);
}

void V_BarraB::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    PintaPulgar(propio, origen, habilitada ? 17 : 19);
}
