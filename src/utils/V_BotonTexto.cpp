#include "utils/V_BotonTexto.h"

#include <cstring>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "utils/FuenteVentana.h"

int32_t V_BotonTexto::Crea(const FuenteVentana* nuevaFuente, uint16_t normal, uint16_t conRaton, const char* texto,
                           int32_t atajo, const GERect* r)
{
    const int32_t resultado = V_Ventana::Crea(0, texto, r);
    if (resultado != 0) return resultado;
    fuente = nuevaFuente;
    colorNormal = normal;
    colorRaton = conRaton;
    anchoExtra = 0;
    raton = false;
    habilitado = true;
    const char* ampersand = texto ? std::strchr(texto, '&') : nullptr;
    teclaRapida = ampersand ? static_cast<signed char>(ampersand[1]) : -1;
    if (atajo != -1) teclaRapida = atajo;
    return 0;
}

int32_t V_BotonTexto::GetAncho()
{
    const char* texto = GetNombre();
    return (fuente && texto ? fuente->GetAnchoTexto(texto) : 0) + anchoExtra;
}

void V_BotonTexto::SetPosicionCentrada(int32_t x, int32_t y)
{
    const int32_t ancho = GetAncho();
    const int32_t alto = fuente ? fuente->GetAltoLinea() : 0;
    SetRect({x - ancho / 2, y - alto / 2, ancho, alto});
}

void V_BotonTexto::PintaTextoBoton(GELienzo& lienzo, GELienzo& propio, GERect& t)
{
    V_Ventana::Pinta(lienzo);
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    const char* texto = GetNombre() ? GetNombre() : "";
    t = fuente ? fuente->GetRectTexto(0, 0, texto) : GERect{};
    const int32_t x = rect.ancho / 2 - t.ancho / 2;
    const int32_t y = rect.alto / 2 - t.alto / 2 - t.y;
    const bool brillante = raton && habilitado;
    if (fuente)
        fuente->PintaTexto(propio, x + origen[0], y + origen[1], texto, brillante ? colorRaton : colorNormal,
                           brillante ? 17 : 1);
    // Disabled: greyed over.
    if (!habilitado) propio.RellenaRect({x, y - t.alto, t.ancho, t.alto + 1}, propio.GetColor(64, 64, 64), 3);
}

void V_BotonTexto::Pinta(GELienzo& lienzo)
{
    GELienzo propio;
    GERect t;
    PintaTextoBoton(lienzo, propio, t);
}

void V_BotonTexto::SaleRaton()
{
    raton = false;
    V_Ventana::SaleRaton();
}

// The command goes last: the parent's handler may delete the button.
void V_BotonTexto::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    V_Ventana::ProcesaRaton(contexto, evento);
    if (!habilitado) return;
    if (evento.tipo == EVT_IZQUIERDO_PULSADO)
        Avisa(COMANDO_IZQUIERDO);
    else if (evento.tipo == EVT_DERECHO_PULSADO)
        Avisa(COMANDO_DERECHO);
}

void V_BotonTexto::PulsaTecla(int32_t) { Avisa(COMANDO_IZQUIERDO); }

void V_BotonTexto::Ejecuta() { Avisa(COMANDO_IZQUIERDO); }

bool V_BotonTexto::Activa()
{
    raton = true;
    activada = true;
    return true;
}

bool V_BotonTexto::Desactiva()
{
    raton = false;
    activada = false;
    return false;
}

void V_BotonTexto::Avisa(int32_t comando)
{
    if (padre) padre->Comando(this, comando, 0);
}

int32_t V_BotonMarca::Crea(const FuenteVentana* nuevaFuente, uint16_t normal, uint16_t conRaton, const char* texto,
                           bool inicial, int32_t atajo, const GERect* r)
{
    const int32_t resultado = V_BotonTexto::Crea(nuevaFuente, normal, conRaton, texto, atajo, r);
    if (resultado != 0) return resultado;
    anchoExtra = ANCHO_MARCA;
    marcado = inicial;
    return 0;
}

void V_BotonMarca::Pinta(GELienzo& lienzo)
{
    GELienzo propio;
    GERect t;
    PintaTextoBoton(lienzo, propio, t);
    const uint32_t magenta = propio.GetColor(255, 0, 255);
    propio.PintaMarco({t.x, 0, 20, 20}, magenta, 1);
    if (marcado) {
        propio.PintaLinea(t.x, 0, t.x + 20, 20, magenta, 1);
        propio.PintaLinea(t.x + 20, 0, t.x, 20, magenta, 1);
    }
}

void V_BotonMarca::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    V_Ventana::ProcesaRaton(contexto, evento);
    if (!habilitado) return;
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_DERECHO_PULSADO) {
        marcado = !marcado;
        Avisa(evento.tipo == EVT_IZQUIERDO_PULSADO ? COMANDO_IZQUIERDO : COMANDO_DERECHO);
    }
}
