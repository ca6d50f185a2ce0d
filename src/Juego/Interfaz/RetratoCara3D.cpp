#include "Juego/Interfaz/RetratoCara3D.h"

#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Interfaz/TablaCaras.h"

RetratoCara3D::RetratoCara3D(std::function<Secuencias3d*()> t, std::function<int32_t()> d)
    : tabla(t), dificultad(std::move(d)), cola(std::move(t))
{
    cola.Inicializa(0, 0);
}

void RetratoCara3D::Pinta(GELienzo& lienzo, const GERect& rect, const DescriptorElemento::Cara& cara)
{
    const int32_t nivel = dificultad ? dificultad() : DIFICULTAD_FACIL;
    const int32_t nueva =
        cara.consciente == 0 && nivel != DIFICULTAD_FACIL ? COLUMNA_FUERA_DE_COMBATE : COLUMNA_DESPIERTO;
    const int32_t nuevaClave = GetClaveExpresion(cara.rol, nueva);
    const int32_t nuevaSecuencia = GetSecuenciaExpresion(cara.rol, nueva);
    if (Secuencias3d* s = tabla ? tabla() : nullptr; s != nullptr && nuevaClave >= 0)
        s->SetAspecto(nuevaClave, cara.estadoSalud);
    const bool cambia = nueva != columna || nuevaClave != clave || nuevaSecuencia != secuencia;
    if (nuevaClave >= 0 && nuevaSecuencia >= 0 && (cambia || cola.GetActual() == nullptr))
        cola.EncolaItem(nuevaClave, nuevaSecuencia, cambia, true);
    columna = nueva;
    clave = nuevaClave;
    secuencia = nuevaSecuencia;
    cola.SetEscala(ESCALA);
    cola.Pinta(lienzo, rect.x + rect.ancho / 2 + DESPLAZAMIENTO_X, rect.y + rect.alto - ALTURA_SOBRE_BASE);
}
